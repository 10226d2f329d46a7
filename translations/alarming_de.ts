<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Alarming</source>
        <translation>Alarmierung</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Generate event on value change</source>
        <translation>Ereignis bei Wertänderung erzeugen</translation>
    </message>
    <message>
        <source>Alarm levels should be HI_HI &gt; HI &gt; LO &gt; LO_LO.</source>
        <translation>Die Alarmgrenzen sollten HI_HI &gt; HI &gt; LO &gt; LO_LO sein.</translation>
    </message>
    <message>
        <source>Bad Status</source>
        <translation>Statusfehler</translation>
    </message>
    <message>
        <source>Level/Change</source>
        <translation>Grenze/Änderung</translation>
    </message>
    <message>
        <source>Deadband/Time</source>
        <translation>Totband/Zeit</translation>
    </message>
    <message>
        <source>Alarm On</source>
        <translation>Alarm bei</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Rate of Change</source>
        <translation>Änderungsrate</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Ack Type</source>
        <translation>Quittierung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Log?</source>
        <translation>Protokoll?</translation>
    </message>
    <message numerus="yes">
        <source>%n pasted value(s) refused: their cells are unchanged.</source>
        <translation>
            <numerusform>%n eingefügter Wert abgelehnt: seine Zelle bleibt unverändert.</numerusform>
            <numerusform>%n eingefügte Werte abgelehnt: ihre Zellen bleiben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only cells that form one rectangle can be copied: nothing was copied.</source>
        <translation>Nur Zellen, die ein Rechteck bilden, können kopiert werden: nichts wurde kopiert.</translation>
    </message>
</context>
</TS>

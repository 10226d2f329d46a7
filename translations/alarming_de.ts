<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Alarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate event on value change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm levels should be HI_HI &gt; HI &gt; LO &gt; LO_LO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level/Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadband/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ack Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

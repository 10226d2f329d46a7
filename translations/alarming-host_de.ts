<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpPages</name>
    <message>
        <source>The help request for topic &quot;%1&quot; in &quot;%2&quot; is not a plain help name.</source>
        <translation>Die Hilfe-Anfrage nach dem Thema „%1“ in „%2“ ist kein einfacher Hilfe-Name.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not installed.</source>
        <translation>Die Hilfedatei „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic &quot;%2&quot;.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema „%2“.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the folder of the help pages in this language</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>PluginLibraries</name>
    <message>
        <source>The plug-in folder %1 does not exist.</source>
        <translation>Den Plug-in-Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The plug-in %1 could not be loaded: %2</source>
        <translation>Das Plug-in %1 ließ sich nicht laden: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 has no GetInterface function.</source>
        <translation>Das Plug-in %1 hat keine Funktion GetInterface.</translation>
    </message>
    <message>
        <source>The plug-in %1 failed to make its page: %2</source>
        <translation>Das Plug-in %1 konnte seine Seite nicht anlegen: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 offers no page.</source>
        <translation>Das Plug-in %1 bietet keine Seite an.</translation>
    </message>
    <message>
        <source>The plug-in folder %1 holds no plug-in library, so the properties dialog has no plug-in pages.</source>
        <translation>Der Plug-in-Ordner %1 enthält keine Plug-in-Bibliothek, daher hat der Eigenschaftendialog keine Plug-in-Seiten.</translation>
    </message>
    <message>
        <source>The plug-ins %1 and %2 both offer the page &quot;%3&quot;: %2 is skipped.</source>
        <translation>Die Plug-ins %1 und %2 bieten beide die Seite „%3“ an: %2 wird übergangen.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1: cannot open the project: %2</source>
        <translation>%1: das Projekt lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: %4</source>
        <translation>%1:%2:%3: kein gültiges JSON: %4</translation>
    </message>
    <message>
        <source>%1: not a project file: expected a JSON object</source>
        <translation>%1: keine Projektdatei: ein JSON-Objekt wurde erwartet</translation>
    </message>
    <message>
        <source>%1: not saved: %2</source>
        <translation>%1: nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>ProjectJson</name>
    <message>
        <source>variable &quot;%1&quot;: key &quot;%2&quot;: </source>
        <translation>Variable „%1“: Schlüssel „%2“: </translation>
    </message>
    <message>
        <source>expected an object with &quot;type&quot; and &quot;value&quot;, found %1</source>
        <translation>erwartet wurde ein Objekt mit „type“ und „value“, gefunden: %1</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet wurde %1, gefunden: %2</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>an unsigned 32-bit integer</source>
        <translation>eine vorzeichenlose 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>a signed 32-bit integer</source>
        <translation>eine vorzeichenbehaftete 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>a Boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot; (expected string, double, uint, int or bool)</source>
        <translation>unbekannter Werttyp „%1“ (erwartet: string, double, uint, int oder bool)</translation>
    </message>
    <message>
        <source>key &quot;catalog&quot;: expected an object, found %1</source>
        <translation>Schlüssel „catalog“: erwartet wurde ein Objekt, gefunden: %1</translation>
    </message>
    <message>
        <source>catalog: category &quot;%1&quot;: expected an object, found %2</source>
        <translation>Katalog: Kategorie „%1“: erwartet wurde ein Objekt, gefunden: %2</translation>
    </message>
    <message>
        <source>catalog: category &quot;%1&quot;: key &quot;%2&quot;: expected a non-empty list of texts, found %3</source>
        <translation>Katalog: Kategorie „%1“: Schlüssel „%2“: erwartet wurde eine nicht leere Liste von Texten, gefunden: %3</translation>
    </message>
    <message>
        <source>variable %1: key &quot;name&quot;: expected a non-empty name</source>
        <translation>Variable %1: Schlüssel „name“: erwartet wurde ein nicht leerer Name</translation>
    </message>
    <message>
        <source>unknown data type %1 (known: %2)</source>
        <translation>unbekannter Datentyp %1 (bekannt: %2)</translation>
    </message>
    <message>
        <source>expected a list of category names</source>
        <translation>erwartet wurde eine Liste von Kategorienamen</translation>
    </message>
    <message>
        <source>expected an object, found %1</source>
        <translation>erwartet wurde ein Objekt, gefunden: %1</translation>
    </message>
    <message>
        <source>not a project file: key &quot;format&quot; must be &quot;%1&quot;</source>
        <translation>keine Projektdatei: Schlüssel „format“ muss „%1“ sein</translation>
    </message>
    <message>
        <source>key &quot;version&quot;: expected a format version, found %1</source>
        <translation>Schlüssel „version“: erwartet wurde eine Formatversion, gefunden: %1</translation>
    </message>
    <message>
        <source>key &quot;version&quot;: format version %1 is newer than this program reads (%2)</source>
        <translation>Schlüssel „version“: die Formatversion %1 ist neuer als die, die dieses Programm liest (%2)</translation>
    </message>
    <message>
        <source>the value is not a finite number</source>
        <translation>der Wert ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>key &quot;variables&quot;: expected a list, found %1</source>
        <translation>Schlüssel „variables“: erwartet wurde eine Liste, gefunden: %1</translation>
    </message>
    <message>
        <source>the name is used twice</source>
        <translation>der Name kommt zweimal vor</translation>
    </message>
</context>
<context>
    <name>SampleProject</name>
    <message>
        <source>%1: cannot write the sample project: %2</source>
        <translation>%1: das Beispielprojekt lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: das Bild lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: der Ordner lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>orv::host::app::GeneralPage</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Data type:</source>
        <translation>&amp;Datentyp:</translation>
    </message>
</context>
<context>
    <name>orv::host::app::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>orv::host::app::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>&amp;Variable</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save the changes to the project before closing?</source>
        <translation>Die Änderungen am Projekt vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Projects (*.json)</source>
        <translation>Projekte (*.json)</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Alarming host</source>
        <translation>Alarming-Host</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Alarming host</source>
        <translation>%1[*] - Alarming-Host</translation>
    </message>
    <message>
        <source>Open Sa&amp;mple</source>
        <translation>B&amp;eispiel öffnen</translation>
    </message>
</context>
<context>
    <name>orv::host::app::PageTab</name>
    <message>
        <source>&amp;Include the %1 settings in this variable</source>
        <translation>Die Einstellungen „%1“ in diese Variable &amp;aufnehmen</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; failed: %2</source>
        <translation>Die Seite „%1“ ist gescheitert: %2</translation>
    </message>
</context>
<context>
    <name>orv::host::app::VariableDialog</name>
    <message>
        <source>Properties of %1</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>The plug-in %1 failed to make its page: %2</source>
        <translation>Das Plug-in %1 konnte seine Seite nicht anlegen: %2</translation>
    </message>
    <message>
        <source>The plug-in %1 offers no page.</source>
        <translation>Das Plug-in %1 bietet keine Seite an.</translation>
    </message>
    <message>
        <source>The variable needs a name.</source>
        <translation>Die Variable braucht einen Namen.</translation>
    </message>
    <message>
        <source>Another variable is already named &quot;%1&quot;.</source>
        <translation>Eine andere Variable heißt schon „%1“.</translation>
    </message>
    <message>
        <source>A page failed on the new data type: %1</source>
        <translation>Eine Seite ist am neuen Datentyp gescheitert: %1</translation>
    </message>
</context>
<context>
    <name>orv::host::app::VariableTableModel</name>
    <message>
        <source>Variable%1</source>
        <translation>Variable%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Enabled alarms</source>
        <translation>Aktive Alarme</translation>
    </message>
</context>
</TS>

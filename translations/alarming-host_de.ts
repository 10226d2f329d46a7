<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmCsv</name>
    <message>
        <source>unknown column &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header row lacks the column &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 fields, as in the header row, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown variable &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the variable &quot;%1&quot; is of the data type %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the variable &quot;%1&quot; (%2) cannot have the alarm %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown alarm kind &quot;%1&quot; (known: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second row for the alarm %1 of &quot;%2&quot; (the first is on line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the alarm %1 has no &quot;%2&quot;: leave the field empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected true or false, found &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected a number with a decimal point, found &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected a whole number from 0 to 4294967295, found &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value out of range: the limit %1 is outside %2 to %3, the range of the data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the limit %1 is not a whole number, as the data type needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;priority&quot;: expected a whole number, found &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value out of range: the priority %1 is outside 0 to 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 -&gt; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deadband %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invert mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ack type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty: expected a header row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>includes the Alarming settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted field that never ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote inside a field that does not begin with one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskChangeQuestions</name>
    <message>
        <source>Alarming host</source>
        <translation type="unfinished">Alarming-Host</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces those changes with this window&apos;s project; Reload discards this window&apos;s unsaved changes and shows the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload and Discard My Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep This Window&apos;s Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window has unsaved changes. If you keep them, saving will ask before it overwrites the other program&apos;s changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you keep this window&apos;s version, saving will ask before it overwrites the other program&apos;s changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was deleted, moved or renamed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project stays open here and counts as unsaved: save it to write the file again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>ProjectCommands</name>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n variables</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
        <source>%1: not saved: %2</source>
        <translation>%1: nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>%1: cannot open the project: not enough memory</source>
        <translation>%1: Das Projekt kann nicht geöffnet werden: nicht genug Speicher</translation>
    </message>
    <message>
        <source>%1: cannot read the project: %2</source>
        <translation>%1: Das Projekt kann nicht gelesen werden: %2</translation>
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
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a text has no closing quote</source>
        <translation>einem Text fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>a text holds a control character or a bad escape</source>
        <translation>ein Text enthält ein Steuerzeichen oder eine ungültige Escape-Folge</translation>
    </message>
    <message>
        <source>a number is malformed or too large</source>
        <translation>eine Zahl ist fehlerhaft oder zu groß</translation>
    </message>
    <message>
        <source>a value that is not true, false, null, a number, a text, a list or an object</source>
        <translation>ein Wert, der weder true, false, null, eine Zahl, ein Text, eine Liste noch ein Objekt ist</translation>
    </message>
    <message>
        <source>lists and objects nested too deeply</source>
        <translation>Listen und Objekte zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>a comma, colon, bracket or brace is missing or out of place</source>
        <translation>ein Komma, ein Doppelpunkt oder eine Klammer fehlt oder steht falsch</translation>
    </message>
    <message>
        <source>not a project file: expected a JSON object</source>
        <translation>keine Projektdatei: ein JSON-Objekt wurde erwartet</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>%1: not saved: the folder %2 does not exist. Save As can choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: the folder %2 cannot be written (%3). Save As can choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: the file is read-only. Save As can choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: %2</source>
        <translation type="unfinished">%1: nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>%1: not saved: its symbolic links loop or go too deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: it is a folder. Save As can choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: it is not a regular file but a device, pipe or socket, and only regular files are replaced. Save As can choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleProject</name>
    <message>
        <source>%1: cannot create the folder for the sample project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the sample project: %1</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Filter by name or data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Opening %1 cancelled</source>
        <translation>Öffnen von %1 abgebrochen</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving %1 cancelled: the file was not changed</source>
        <translation>Speichern von %1 abgebrochen: die Datei blieb unverändert</translation>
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

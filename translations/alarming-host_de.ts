<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmCsv</name>
    <message>
        <source>unknown column &quot;%1&quot;</source>
        <translation>unbekannte Spalte „%1“</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; appears twice</source>
        <translation>die Spalte „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>the header row lacks the column &quot;%1&quot;</source>
        <translation>der Kopfzeile fehlt die Spalte „%1“</translation>
    </message>
    <message>
        <source>expected %1 fields, as in the header row, found %2</source>
        <translation>erwartet wurden %1 Felder wie in der Kopfzeile, gefunden: %2</translation>
    </message>
    <message>
        <source>unknown variable &quot;%1&quot;</source>
        <translation>unbekannte Variable „%1“</translation>
    </message>
    <message>
        <source>unknown alarm kind &quot;%1&quot; (known: %2)</source>
        <translation>unbekannte Alarmart „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>a second row for the alarm %1 of &quot;%2&quot; (the first is on line %3)</source>
        <translation>eine zweite Zeile für den Alarm %1 von „%2“ (die erste steht in Zeile %3)</translation>
    </message>
    <message>
        <source>the alarm %1 has no &quot;%2&quot;: leave the field empty</source>
        <translation>der Alarm %1 hat kein „%2“: das Feld bitte leer lassen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected true or false, found &quot;%2&quot;</source>
        <translation>„%1“: erwartet wurde true oder false, gefunden: „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected a number with a decimal point, found &quot;%2&quot;</source>
        <translation>„%1“: erwartet wurde eine Zahl mit Dezimalpunkt, gefunden: „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected a whole number from 0 to 4294967295, found &quot;%2&quot;</source>
        <translation>„%1“: erwartet wurde eine ganze Zahl von 0 bis 4294967295, gefunden: „%2“</translation>
    </message>
    <message>
        <source>value out of range: the limit %1 is outside %2 to %3, the range of the data type</source>
        <translation>Wert außerhalb des Bereichs: die Grenze %1 liegt außerhalb von %2 bis %3, dem Bereich des Datentyps</translation>
    </message>
    <message>
        <source>the limit %1 is not a whole number, as the data type needs</source>
        <translation>die Grenze %1 ist keine ganze Zahl, wie sie der Datentyp braucht</translation>
    </message>
    <message>
        <source>&quot;priority&quot;: expected a whole number, found &quot;%1&quot;</source>
        <translation>„priority“: erwartet wurde eine ganze Zahl, gefunden: „%1“</translation>
    </message>
    <message>
        <source>%1: %2 %3 -&gt; %4</source>
        <translation>%1: %2 %3 -&gt; %4</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>deadband %</source>
        <translation>Totband %</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>alarm on</source>
        <translation>Alarm bei</translation>
    </message>
    <message>
        <source>invert mask</source>
        <translation>Invertiermaske</translation>
    </message>
    <message>
        <source>select mask</source>
        <translation>Auswahlmaske</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>ack type</source>
        <translation>Quittierungsart</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>the file is empty: expected a header row</source>
        <translation>die Datei ist leer: erwartet wurde eine Kopfzeile</translation>
    </message>
    <message>
        <source>includes the Alarming settings</source>
        <translation>enthält nun die Alarming-Einstellungen</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;: the name holds a NUL character</source>
        <translation>Variable „%1“: der Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;: the name is not valid Unicode text</source>
        <translation>Variable „%1“: der Name ist kein gültiger Unicode-Text</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;: another variable has the same name</source>
        <translation>Variable „%1“: eine andere Variable hat denselben Namen</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;, alarm %2: the %3 is %4, not a finite number</source>
        <translation>Variable „%1“, Alarm %2: „%3“ ist %4, keine endliche Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A text of the table in quotation marks, as the other messages quote.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the variable &quot;%1&quot; is of the data type %2, not &quot;%3&quot;</source>
        <translation>die Variable „%1“ hat den Datentyp %2, nicht „%3“</translation>
    </message>
    <message>
        <source>the variable &quot;%1&quot; (%2) cannot have the alarm &quot;%3&quot;</source>
        <translation>die Variable „%1“ (%2) kann den Alarm „%3“ nicht haben</translation>
    </message>
    <message>
        <source>the header row has %1 fields, but an alarm spreadsheet has only %2 columns</source>
        <translation>die Kopfzeile hat %1 Felder, eine Alarm-Tabellendatei hat aber nur %2 Spalten</translation>
    </message>
    <message>
        <source>%1: %2; the stored text stays as it is</source>
        <translation>%1: %2; der gespeicherte Text bleibt, wie er ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: expected a number with a decimal comma or point, found &quot;%2&quot;</source>
        <translation>„%1“: erwartet wird eine Zahl mit Dezimalkomma oder -punkt, gefunden „%2“</translation>
    </message>
    <message>
        <source>value out of range: the priority %1 is outside %2 to %3</source>
        <translation>Wert außerhalb des Bereichs: die Priorität %1 liegt außerhalb von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>AlarmCsvFile</name>
    <message>
        <source>%1: cannot read the table: %2</source>
        <translation>%1: die Tabelle lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1: not exported: the table would not import again as it is:
%2</source>
        <translation>%1: nicht exportiert: die Tabelle ließe sich so nicht wieder importieren:
%2</translation>
    </message>
    <message>
        <source>%1: cannot read the table: at %2 bytes it is larger than the %3 bytes a table may have</source>
        <translation>%1: die Tabelle lässt sich nicht lesen: mit %2 Bytes ist sie größer als die %3 Bytes, die eine Tabelle haben darf</translation>
    </message>
</context>
<context>
    <name>AlarmWorkbook</name>
    <message>
        <source>the sheet is empty: expected a header row</source>
        <translation>das Blatt ist leer: erwartet wird eine Kopfzeile</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes</source>
        <translation>entpackt ist es größer als %1 Byte</translation>
    </message>
    <message>
        <source>not a workbook: %1</source>
        <translation>keine Arbeitsmappe: %1</translation>
    </message>
    <message>
        <source>not a workbook: it has no part xl/workbook.xml</source>
        <translation>keine Arbeitsmappe: ihr fehlt der Teil xl/workbook.xml</translation>
    </message>
    <message>
        <source>xl/workbook.xml: %1</source>
        <translation>xl/workbook.xml: %1</translation>
    </message>
    <message>
        <source>the workbook has no sheet</source>
        <translation>die Arbeitsmappe hat kein Blatt</translation>
    </message>
    <message>
        <source>xl/_rels/workbook.xml.rels: %1</source>
        <translation>xl/_rels/workbook.xml.rels: %1</translation>
    </message>
    <message>
        <source>the workbook does not say where its sheet &quot;%1&quot; is</source>
        <translation>die Arbeitsmappe gibt nicht an, wo ihr Blatt „%1“ liegt</translation>
    </message>
    <message>
        <source>the workbook lacks its sheet &quot;%1&quot; (%2)</source>
        <translation>der Arbeitsmappe fehlt ihr Blatt „%1“ (%2)</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot;: %2</source>
        <translation>das Blatt „%1“: %2</translation>
    </message>
    <message>
        <source>the cell &quot;%1&quot; is beyond the sheet&apos;s columns</source>
        <translation>die Zelle „%1“ liegt jenseits der Spalten eines Blatts</translation>
    </message>
    <message>
        <source>the cell %1 names the shared string &quot;%2&quot;, which the workbook does not have</source>
        <translation>die Zelle %1 verweist auf die gemeinsame Zeichenkette „%2“, die die Arbeitsmappe nicht hat</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;, alarm %2: the %3 has %4 characters, more than the %5 a workbook&apos;s cell holds</source>
        <translation>Variable „%1“, Alarm %2: „%3“ hat %4 Zeichen, mehr als die %5, die eine Zelle einer Arbeitsmappe fasst</translation>
    </message>
    <message>
        <source>%1 alarms are more rows than a sheet holds (%2)</source>
        <translation>%1 Alarme sind mehr Zeilen, als ein Blatt fasst (%2)</translation>
    </message>
    <message>
        <source>cannot make a temporary folder for the workbook: %1</source>
        <translation>kein temporärer Ordner für die Arbeitsmappe möglich: %1</translation>
    </message>
    <message>
        <source>cannot make the workbook</source>
        <translation>die Arbeitsmappe kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot make the workbook: %1</source>
        <translation>die Arbeitsmappe kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>it declares a document type at line %1, which a workbook&apos;s part never has</source>
        <translation>es deklariert in Zeile %1 einen Dokumenttyp, den ein Teil einer Arbeitsmappe nie hat</translation>
    </message>
    <message>
        <source>not enough memory to read it</source>
        <translation>zum Lesen ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>not valid XML at line %1, column %2: %3</source>
        <translation>kein gültiges XML in Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Load the page plug-ins from &lt;dir&gt;.</source>
        <translation>Lädt die Seiten-Plug-ins aus &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Use the language &lt;lang&gt;, e.g. de.</source>
        <translation>Verwendet die Sprache &lt;lang&gt;, z. B. de.</translation>
    </message>
    <message>
        <source>Set the host&apos;s mode flag (pages choose their help by it).</source>
        <translation>Setzt das Modus-Kennzeichen des Hosts (die Seiten wählen danach ihre Hilfe).</translation>
    </message>
    <message>
        <source>Without a display: write the main window and every variable&apos;s properties dialog to PNG files in &lt;dir&gt;, then exit.</source>
        <translation>Ohne Bildschirm: schreibt das Hauptfenster und den Eigenschaftendialog jeder Variablen als PNG-Dateien nach &lt;dir&gt; und endet dann.</translation>
    </message>
    <message>
        <source>Without a window: write the alarm settings of &lt;project&gt; to the CSV file &lt;csv&gt;; exit status 0 written, 2 not.</source>
        <translation>Ohne Fenster: schreibt die Alarmeinstellungen von &lt;project&gt; in die CSV-Datei &lt;csv&gt;; Rückgabewert 0 geschrieben, 2 nicht.</translation>
    </message>
    <message>
        <source>Without a window: check the CSV file &lt;csv&gt; against &lt;project&gt;, print what changes and save the project when the file is clean; exit status 0 clean, 1 faults (nothing changed), 2 not read or not saved.</source>
        <translation>Ohne Fenster: prüft die CSV-Datei &lt;csv&gt; gegen &lt;project&gt;, gibt aus, was sich ändert, und speichert das Projekt, wenn die Datei fehlerfrei ist; Rückgabewert 0 fehlerfrei, 1 Fehler (nichts geändert), 2 nicht gelesen oder nicht gespeichert.</translation>
    </message>
    <message>
        <source>Configures the alarms of a project&apos;s variables.</source>
        <translation>Konfiguriert die Alarme der Variablen eines Projekts.</translation>
    </message>
    <message>
        <source>The project file to open (default: your copy of the sample project).</source>
        <translation>Die zu öffnende Projektdatei (Vorgabe: Ihre Kopie des Beispielprojekts).</translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not valid in the system&apos;s encoding of file names (bytes shown as \xHH), so no file of that name can be opened or written by this program. Rename the file and try again.</source>
        <translation>Das Argument „%1“ ist in der Kodierung der Dateinamen des Systems nicht gültig (Bytes als \xHH gezeigt); eine Datei dieses Namens kann dieses Programm weder öffnen noch schreiben. Benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Only one project file can be opened; got %1.</source>
        <translation>Es kann nur eine Projektdatei geöffnet werden; angegeben: %1.</translation>
    </message>
    <message>
        <source>Usage: --export-alarms PROJECT OUT.csv; got %1 file names.</source>
        <translation>Aufruf: --export-alarms PROJEKT AUS.csv; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>Usage: --import-alarms PROJECT IN.csv [--dry-run]; got %1 file names.</source>
        <translation>Aufruf: --import-alarms PROJEKT EIN.csv [--dry-run]; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can be shown.
Run with --screenshot DIR to render the main window and the properties dialogs to PNG files instead, or set QT_QPA_PLATFORM.</source>
        <translation>Kein Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt, daher kann kein Fenster angezeigt werden.
Starten Sie mit --screenshot ORDNER, um das Hauptfenster und die Eigenschaftendialoge stattdessen als PNG-Dateien zu schreiben, oder setzen Sie QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Without a window: read &lt;project&gt;, report every fault and every alarm-level order problem, then the advice; exit status 0 clean or advice only, 1 problems, 2 unreadable.</source>
        <translation>Ohne Fenster: liest &lt;project&gt;, meldet jeden Fehler und jedes Problem der Reihenfolge der Grenzwerte, dann die Hinweise; Rückgabewert 0 fehlerfrei oder nur Hinweise, 1 Probleme, 2 nicht lesbar.</translation>
    </message>
    <message>
        <source>With --check: exit status 1 for advice too.</source>
        <translation>Mit --check: Rückgabewert 1 auch bei Hinweisen.</translation>
    </message>
    <message>
        <source>Without a window: write the alarm list of &lt;project&gt; as a document to &lt;out&gt;, HTML or PDF by its name&apos;s ending (.html, .pdf); exit status 0 written, 2 not.</source>
        <translation>Ohne Fenster: schreibt die Alarmliste von &lt;project&gt; als Dokument nach &lt;out&gt;, HTML oder PDF nach der Endung des Namens (.html, .pdf); Rückgabewert 0 geschrieben, 2 nicht.</translation>
    </message>
    <message>
        <source>With --report: only the area &lt;name&gt; (repeat for more; an empty name is the alarms without an area).</source>
        <translation>Mit --report: nur der Bereich &lt;name&gt; (für mehrere wiederholen; ein leerer Name steht für die Alarme ohne Bereich).</translation>
    </message>
    <message>
        <source>--area goes with --report only.</source>
        <translation>--area gehört nur zu --report.</translation>
    </message>
    <message>
        <source>--strict goes with --check only.</source>
        <translation>--strict gehört nur zu --check.</translation>
    </message>
    <message>
        <source>Usage: --check PROJECT [--strict]; got %1 file names.</source>
        <translation>Aufruf: --check PROJEKT [--strict]; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>Usage: --report PROJECT OUT.html|OUT.pdf [--area NAME]...; got %1 file names.</source>
        <translation>Aufruf: --report PROJEKT AUS.html|AUS.pdf [--area NAME]...; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>--report writes .html or .pdf files; &quot;%1&quot; is neither.</source>
        <translation>--report schreibt .html- oder .pdf-Dateien; „%1“ ist keins von beiden.</translation>
    </message>
    <message>
        <source>With --export-alarms: &quot;standard&quot; (commas, decimal points; the default) or &quot;german&quot; (semicolons, decimal commas, for a spreadsheet in German).</source>
        <translation>Mit --export-alarms: „standard“ (Kommas, Dezimalpunkte; die Vorgabe) oder „german“ (Semikolons, Dezimalkommas, für eine Tabellenkalkulation auf Deutsch).</translation>
    </message>
    <message>
        <source>With --export-alarms and --import-alarms: the CSV table, or the workbook when it ends in .xlsx.</source>
        <translation>Mit --export-alarms und --import-alarms: die CSV-Tabelle, oder die Arbeitsmappe, wenn der Name auf .xlsx endet.</translation>
    </message>
    <message>
        <source>--csv-dialect goes with --export-alarms only.</source>
        <translation>--csv-dialect gibt es nur mit --export-alarms.</translation>
    </message>
    <message>
        <source>--csv-dialect takes &quot;standard&quot; or &quot;german&quot;, not &quot;%1&quot;.</source>
        <translation>--csv-dialect nimmt „standard“ oder „german“, nicht „%1“.</translation>
    </message>
    <message>
        <source>Without a window: print every difference between the projects &lt;a&gt; and &lt;b&gt;, one a line, alarm settings as the alarms page shows them; exit status 0 equal, 1 different, 2 unreadable.</source>
        <translation>Ohne Fenster: gibt jeden Unterschied zwischen den Projekten &lt;a&gt; und &lt;b&gt; aus, einen je Zeile, Alarmeinstellungen so, wie die Alarmseite sie zeigt; Rückgabewert 0 gleich, 1 verschieden, 2 nicht lesbar.</translation>
    </message>
    <message>
        <source>With --diff: print the differences as text (the default), csv or html.</source>
        <translation>Mit --diff: gibt die Unterschiede als text (Vorgabe), csv oder html aus.</translation>
    </message>
    <message>
        <source>Without a window, as git&apos;s merge driver: bring the changes from &lt;base&gt; to &lt;theirs&gt; into &lt;ours&gt; and save it; conflicts keep ours and are listed; exit status 0 merged, 1 conflicts, 2 not read or not saved.</source>
        <translation>Ohne Fenster, als Merge-Treiber von git: übernimmt die Änderungen von &lt;base&gt; zu &lt;theirs&gt; in &lt;ours&gt; und speichert es; bei Konflikten bleibt &lt;ours&gt;, sie werden aufgelistet; Rückgabewert 0 zusammengeführt, 1 Konflikte, 2 nicht gelesen oder nicht gespeichert.</translation>
    </message>
    <message>
        <source>Without a window, as git&apos;s textconv: print &lt;project&gt; one setting a line; exit status 0 printed, 2 not.</source>
        <translation>Ohne Fenster, als textconv von git: gibt &lt;project&gt; mit einer Einstellung je Zeile aus; Rückgabewert 0 ausgegeben, 2 nicht.</translation>
    </message>
    <message>
        <source>With --merge: &lt;theirs&gt;. --diff takes its projects &lt;a&gt; &lt;b&gt;, and --merge &lt;base&gt; &lt;ours&gt;, in the places of project and csv.</source>
        <translation>Mit --merge: &lt;theirs&gt;. --diff nimmt seine Projekte &lt;a&gt; &lt;b&gt; und --merge &lt;base&gt; &lt;ours&gt; an den Stellen von project und csv.</translation>
    </message>
    <message>
        <source>--format goes with --diff only.</source>
        <translation>--format geht nur mit --diff.</translation>
    </message>
    <message>
        <source>--format takes text, csv or html; got &quot;%1&quot;.</source>
        <translation>--format nimmt text, csv oder html; angegeben: „%1“.</translation>
    </message>
    <message>
        <source>Usage: --diff A B [--format text|csv|html]; got %1 file names.</source>
        <translation>Aufruf: --diff A B [--format text|csv|html]; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>Usage: --merge BASE OURS THEIRS; got %1 file names.</source>
        <translation>Aufruf: --merge BASIS UNSERE IHRE; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>Usage: --text PROJECT; got %1 file names.</source>
        <translation>Aufruf: --text PROJEKT; angegeben: %1 Dateinamen.</translation>
    </message>
    <message>
        <source>With --import-alarms and --apply-profile: check and print what would change, save nothing.</source>
        <translation>Mit --import-alarms und --apply-profile: prüft und gibt aus, was sich ändern würde, speichert nichts.</translation>
    </message>
    <message>
        <source>Without a window: give the variables of &lt;project&gt; that --to names the settings of the alarm profile &lt;name&gt;, print how many took them and name those of another alarm table, and save the project; exit status 0 applied, 1 no variable matched or some were refused (the others took it), 2 no such profile, not read or not saved.</source>
        <translation>Ohne Fenster: gibt den Variablen von &lt;project&gt;, die --to nennt, die Einstellungen des Alarmprofils &lt;name&gt;, gibt aus, wie viele sie übernommen haben, nennt die mit einer anderen Alarmtabelle und speichert das Projekt; Exit-Status 0 angewendet, 1 keine Variable passt oder einige wurden abgelehnt (die anderen haben es übernommen), 2 kein solches Profil, nicht gelesen oder nicht gespeichert.</translation>
    </message>
    <message>
        <source>With --apply-profile: the variables whose whole name matches &lt;pattern&gt;, in which * stands for any characters and ? for one (Tank*, Pump?); letters match in their case.</source>
        <translation>Mit --apply-profile: die Variablen, deren ganzer Name zu &lt;pattern&gt; passt; darin steht * für beliebige Zeichen und ? für eines (Tank*, Pump?); Groß- und Kleinschreibung zählt.</translation>
    </message>
    <message>
        <source>--check, --export-alarms, --import-alarms, --report, --diff, --merge, --text and --apply-profile go one at a time.</source>
        <translation>--check, --export-alarms, --import-alarms, --report, --diff, --merge, --text und --apply-profile gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--dry-run goes with --import-alarms and --apply-profile only.</source>
        <translation>--dry-run geht nur mit --import-alarms und --apply-profile.</translation>
    </message>
    <message>
        <source>--apply-profile and --to go together.</source>
        <translation>--apply-profile und --to gehen nur zusammen.</translation>
    </message>
    <message>
        <source>Usage: --apply-profile NAME --to PATTERN PROJECT [--dry-run]; got %1 file names.</source>
        <translation>Aufruf: --apply-profile NAME --to MUSTER PROJEKT [--dry-run]; angegeben: %1 Dateinamen.</translation>
    </message>
</context>
<context>
    <name>BackgroundTask</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Alarming host</source>
        <translation>Alarming-Host</translation>
    </message>
</context>
<context>
    <name>ChangeTools</name>
    <message>
        <source>alarming-host: the report could not be written to standard output (%1).</source>
        <translation>alarming-host: der Bericht konnte nicht in die Standardausgabe geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>alarming-host: conflict: %1</source>
        <translation>alarming-host: Konflikt: %1</translation>
    </message>
    <message>
        <source>%1: not saved: the project was changed or removed on disk while the merge ran. Run the merge again.</source>
        <translation>%1: nicht gespeichert: das Projekt wurde auf dem Datenträger geändert oder entfernt, während die Zusammenführung lief. Führen Sie sie erneut aus.</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message numerus="yes">
        <source>Nothing imported: the table has %n fault(s).</source>
        <translation>
            <numerusform>Nichts importiert: die Tabelle hat %n Fehler.</numerusform>
            <numerusform>Nichts importiert: die Tabelle hat %n Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>alarming-host: the report could not be written to standard output (%1).</source>
        <translation>alarming-host: der Bericht konnte nicht in die Standardausgabe geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>%1: not exported: it is the project file itself. Choose another name for the table.</source>
        <translation>%1: nicht exportiert: das ist die Projektdatei selbst. Wählen Sie einen anderen Namen für die Tabelle.</translation>
    </message>
    <message>
        <source>%1: not saved: the project was changed or removed on disk while the import ran. Nothing was imported; run the import again.</source>
        <translation>%1: nicht gespeichert: das Projekt wurde auf dem Datenträger geändert oder entfernt, während der Import lief. Nichts wurde importiert; bitte den Import erneut ausführen.</translation>
    </message>
    <message>
        <source>%1: has no alarm profile &quot;%2&quot;; it has none.</source>
        <translation>%1: hat kein Alarmprofil „%2“; es hat keine.</translation>
    </message>
    <message>
        <source>%1: has no alarm profile &quot;%2&quot;; it has %3.</source>
        <translation>%1: hat kein Alarmprofil „%2“; es hat %3.</translation>
    </message>
    <message>
        <source>%1: no variable&apos;s name matches &quot;%2&quot;; nothing changed.</source>
        <translation>%1: kein Variablenname passt zu „%2“; nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The alarm profile &quot;%1&quot; would be applied to %n variable(s); nothing saved.</source>
        <translation>
            <numerusform>Das Alarmprofil „%1“ würde auf %n Variable angewendet; nichts gespeichert.</numerusform>
            <numerusform>Das Alarmprofil „%1“ würde auf %n Variablen angewendet; nichts gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applied the alarm profile &quot;%1&quot; to %n variable(s).</source>
        <translation>
            <numerusform>Das Alarmprofil „%1“ wurde auf %n Variable angewendet.</numerusform>
            <numerusform>Das Alarmprofil „%1“ wurde auf %n Variablen angewendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not applied to %1: their data types have another alarm table.</source>
        <translation>Nicht angewendet auf %1: ihre Datentypen haben eine andere Alarmtabelle.</translation>
    </message>
    <message>
        <source>%1: not saved: the project was changed or removed on disk meanwhile. Nothing was applied; run it again.</source>
        <translation>%1: nicht gespeichert: das Projekt wurde inzwischen auf der Festplatte geändert oder entfernt. Nichts wurde angewendet; führen Sie es erneut aus.</translation>
    </message>
</context>
<context>
    <name>CsvDialect</name>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>the file is UTF-16, but ends in the middle of a character</source>
        <translation>die Datei ist UTF-16, endet aber mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>the file is UTF-16, but holds half of a character pair</source>
        <translation>die Datei ist UTF-16, enthält aber ein halbes Zeichenpaar</translation>
    </message>
    <message>
        <source>the file is UTF-16 (%1) without a byte-order mark: save it as UTF-8, or as UTF-16 with the mark</source>
        <translation>die Datei ist UTF-16 (%1) ohne Byte-Order-Mark: speichern Sie sie als UTF-8 oder als UTF-16 mit der Markierung</translation>
    </message>
    <message>
        <source>the first line asks for the separator &quot;%1&quot;: an alarm spreadsheet is separated by commas, semicolons or tabs</source>
        <translation>die erste Zeile verlangt das Trennzeichen „%1“: eine Alarm-Tabellendatei wird durch Kommas, Semikolons oder Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>the header row begins with &quot;%1&quot;, a UTF-8 byte-order mark read as Windows-1252: the spreadsheet opened the table in the wrong character set, so its texts are altered. Open the exported table as UTF-8 and save it again</source>
        <translation>die Kopfzeile beginnt mit „%1“, einer als Windows-1252 gelesenen UTF-8-Byte-Order-Mark: die Tabellenkalkulation hat die Tabelle im falschen Zeichensatz geöffnet, ihre Texte sind daher verändert. Öffnen Sie die exportierte Tabelle als UTF-8 und speichern Sie sie erneut</translation>
    </message>
    <message>
        <source>the first line says sep=%1, but the header row is separated by %2</source>
        <translation>die erste Zeile sagt sep=%1, die Kopfzeile ist aber durch %2 getrennt</translation>
    </message>
    <message>
        <source>the header row names the columns, but separates them by neither commas, semicolons nor tabs</source>
        <translation>die Kopfzeile nennt die Spalten, trennt sie aber weder durch Kommas noch durch Semikolons oder Tabulatoren</translation>
    </message>
    <message>
        <source>not UTF-8: it looks like Windows-1252 at line %1; save the table as UTF-8 (&quot;CSV UTF-8&quot; in the spreadsheet)</source>
        <translation>kein UTF-8: in Zeile %1 sieht es nach Windows-1252 aus; speichern Sie die Tabelle als UTF-8 („CSV UTF-8“ in der Tabellenkalkulation)</translation>
    </message>
    <message>
        <source>not UTF-8 at line %1; save the table as UTF-8</source>
        <translation>kein UTF-8 in Zeile %1; speichern Sie die Tabelle als UTF-8</translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted field that never ends</source>
        <translation>ein Feld in Anführungszeichen, das nie endet</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Felds</translation>
    </message>
    <message>
        <source>a quote inside a field that does not begin with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>the field holds a NUL character</source>
        <translation>das Feld enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the field is not valid UTF-8</source>
        <translation>das Feld ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
</context>
<context>
    <name>CutTexts</name>
    <message>
        <source>the %1 holds a NUL character: the page shows and stores only the text before it</source>
        <translation>das Feld „%1“ enthält ein NUL-Zeichen: die Seite zeigt und speichert nur den Text davor</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>alarm on</source>
        <translation>Alarm bei</translation>
    </message>
    <message>
        <source>ack type</source>
        <translation>Quittierungsart</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>(variable added)</source>
        <translation>(Variable hinzugefügt)</translation>
    </message>
    <message>
        <source>(variable removed)</source>
        <translation>(Variable entfernt)</translation>
    </message>
</context>
<context>
    <name>DiskChangeQuestions</name>
    <message>
        <source>Alarming host</source>
        <translation>Alarming-Host</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Overwrite replaces those changes with this window&apos;s project; Reload discards this window&apos;s unsaved changes and shows the file.</source>
        <translation>Überschreiben ersetzt diese Änderungen durch das Projekt dieses Fensters; Neu laden verwirft die ungespeicherten Änderungen dieses Fensters und zeigt die Datei.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>&amp;Reload and Discard My Changes</source>
        <translation>&amp;Neu laden und meine Änderungen verwerfen</translation>
    </message>
    <message>
        <source>&amp;Keep This Window&apos;s Version</source>
        <translation>Stand in diesem Fenster &amp;behalten</translation>
    </message>
    <message>
        <source>This window has unsaved changes. If you keep them, saving will ask before it overwrites the other program&apos;s changes.</source>
        <translation>Dieses Fenster hat ungespeicherte Änderungen. Wenn Sie sie behalten, fragt das Speichern, bevor es die Änderungen des anderen Programms überschreibt.</translation>
    </message>
    <message>
        <source>If you keep this window&apos;s version, saving will ask before it overwrites the other program&apos;s changes.</source>
        <translation>Wenn Sie den Stand in diesem Fenster behalten, fragt das Speichern, bevor es die Änderungen des anderen Programms überschreibt.</translation>
    </message>
    <message>
        <source>%1 was deleted, moved or renamed by another program.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht, verschoben oder umbenannt.</translation>
    </message>
    <message>
        <source>The project stays open here and counts as unsaved: save it to write the file again.</source>
        <translation>Das Projekt bleibt hier offen und gilt als ungespeichert: Speichern Sie es, um die Datei wieder zu schreiben.</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation>%1: die Datei lässt sich nicht lesen: %2</translation>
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
    <name>ImportSummary</name>
    <message>
        <source>The table changes nothing.</source>
        <translation>Die Tabelle ändert nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) change</source>
        <translation>
            <numerusform>%n Einstellung ändert sich</numerusform>
            <numerusform>%n Einstellungen ändern sich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n variable(s).</source>
        <translation>
            <numerusform>in %n Variable.</numerusform>
            <numerusform>in %n Variablen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read the columns %1; the other settings stay as they are.</source>
        <translation>Gelesen wurden die Spalten %1; die übrigen Einstellungen bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>LimitLadder</name>
    <message>
        <source>Limit ladder</source>
        <translation>Grenzwertleiter</translation>
    </message>
    <message>
        <source>%1 %2, deadband %3 %</source>
        <translation>%1 %2, Totband %3 %</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>%1 (!)</source>
        <translation>%1 (!)</translation>
    </message>
    <message>
        <source>off: %1</source>
        <translation>aus: %1</translation>
    </message>
</context>
<context>
    <name>NameListMessage</name>
    <message>
        <source>&amp;Copy names</source>
        <translation>Namen &amp;kopieren</translation>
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
    <name>ProjectAdvice</name>
    <message>
        <source>the alarm %1 is on but has no name: the operator&apos;s list shows an empty line</source>
        <translation>der Alarm %1 ist freigegeben, hat aber keinen Namen: die Liste des Bedieners zeigt eine leere Zeile</translation>
    </message>
    <message>
        <source>the level alarm %1 has a deadband of 0: it chatters around its limit</source>
        <translation>der Grenzwertalarm %1 hat das Totband 0: er flattert um seine Grenze</translation>
    </message>
    <message>
        <source>the alarm %1 selects no bit (select mask 0): it can never raise</source>
        <translation>der Alarm %1 wählt kein Bit aus (Auswahlmaske 0): er kann nie auslösen</translation>
    </message>
    <message>
        <source>the alarm %1 has a time of 0: a change over no time is no rate</source>
        <translation>der Alarm %1 hat die Zeit 0: eine Änderung in keiner Zeit ist keine Rate</translation>
    </message>
    <message>
        <source>the Alarming settings are included but every alarm is off</source>
        <translation>die Alarming-Einstellungen sind enthalten, aber jeder Alarm ist aus</translation>
    </message>
    <message numerus="yes">
        <source>the name &quot;%1&quot; of the alarm %2 is the name of %n other enabled alarm(s) without an area</source>
        <translation>
            <numerusform>der Name „%1“ des Alarms %2 ist auch der Name von %n weiteren freigegebenen Alarm ohne Bereich</numerusform>
            <numerusform>der Name „%1“ des Alarms %2 ist auch der Name von %n weiteren freigegebenen Alarmen ohne Bereich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name &quot;%1&quot; of the alarm %2 is the name of %n other enabled alarm(s) in the area &quot;%3&quot;</source>
        <translation>
            <numerusform>der Name „%1“ des Alarms %2 ist auch der Name von %n weiteren freigegebenen Alarm im Bereich „%3“</numerusform>
            <numerusform>der Name „%1“ des Alarms %2 ist auch der Name von %n weiteren freigegebenen Alarmen im Bereich „%3“</numerusform>
        </translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;: advice %2: %3</source>
        <translation>Variable „%1“: Hinweis %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>variable &quot;%1&quot;: %2</source>
        <translation>Variable „%1“: %2</translation>
    </message>
    <message>
        <source>key &quot;%1&quot; holds a %2, the page reads a %3 and ignores it</source>
        <translation>der Schlüssel „%1“ enthält einen Wert vom Typ %2, die Seite liest %3 und übergeht ihn</translation>
    </message>
    <message>
        <source>the alarm %1 has %2 of its %3 common settings: the page shows it off, with its defaults</source>
        <translation>der Alarm %1 hat %2 seiner %3 gemeinsamen Einstellungen: die Seite zeigt ihn aus, mit seinen Vorgaben</translation>
    </message>
    <message>
        <source>the priority %1 of the alarm %2 is outside 0 to 1000: the page shows %3</source>
        <translation>die Priorität %1 des Alarms %2 liegt außerhalb von 0 bis 1000: die Seite zeigt %3</translation>
    </message>
    <message>
        <source>the limit %1 of the alarm %2 does not fit the data type: the page shows %3</source>
        <translation>die Grenze %1 des Alarms %2 passt nicht zum Datentyp: die Seite zeigt %3</translation>
    </message>
    <message>
        <source>the alarm %1: %2</source>
        <translation>Alarm %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n variables</source>
        <translation>
            <numerusform>%n Variable löschen</numerusform>
            <numerusform>%n Variablen löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectDiff</name>
    <message>
        <source>%1: added</source>
        <translation>%1: hinzugefügt</translation>
    </message>
    <message>
        <source>%1: removed</source>
        <translation>%1: entfernt</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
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
    <message>
        <source>cannot open the project: %1</source>
        <translation>das Projekt lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>%1: cannot read the project: it ended after %2 of its %3 bytes; another program may be writing it</source>
        <translation>%1: das Projekt lässt sich nicht lesen: es endete nach %2 seiner %3 Bytes; vielleicht schreibt gerade ein anderes Programm die Datei</translation>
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
    <message>
        <source>catalog: category &quot;%1&quot; is given twice</source>
        <translation>catalog: die Kategorie „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>catalog: category &quot;%1&quot;: key &quot;%2&quot; is given twice</source>
        <translation>catalog: Kategorie „%1“: der Schlüssel „%2“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>variable &quot;%1&quot;: </source>
        <translation>Variable „%1“: </translation>
    </message>
    <message>
        <source>variable %1: </source>
        <translation>Variable %1: </translation>
    </message>
    <message>
        <source>key &quot;%1&quot; is given twice</source>
        <translation>der Schlüssel „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>key &quot;%1&quot;: </source>
        <translation>Schlüssel „%1“: </translation>
    </message>
    <message>
        <source>the file begins with a byte-order mark (U+FEFF), which JSON does not allow; save it as UTF-8 without one</source>
        <translation>die Datei beginnt mit einer Bytereihenfolge-Markierung (U+FEFF), die JSON nicht erlaubt; speichern Sie sie als UTF-8 ohne Markierung</translation>
    </message>
    <message>
        <source>key &quot;alarmProfiles&quot;: expected a list, found %1</source>
        <translation>Schlüssel „alarmProfiles“: erwartet wurde eine Liste, gefunden: %1</translation>
    </message>
    <message>
        <source>alarm profile &quot;%1&quot;: the name is used twice</source>
        <translation>Alarmprofil „%1“: der Name kommt zweimal vor</translation>
    </message>
    <message>
        <source>alarm profile %1: </source>
        <translation>Alarmprofil %1: </translation>
    </message>
    <message>
        <source>alarm profile &quot;%1&quot;: </source>
        <translation>Alarmprofil „%1“: </translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>erwartet wurde ein Objekt</translation>
    </message>
    <message>
        <source>expected a list that holds at most &quot;%1&quot;</source>
        <translation>erwartet wurde eine Liste, die höchstens „%1“ enthält</translation>
    </message>
    <message>
        <source>only &quot;%1&quot; properties belong in a profile</source>
        <translation>in ein Profil gehören nur „%1“-Eigenschaften</translation>
    </message>
    <message>
        <source>key &quot;name&quot;: expected a non-empty name</source>
        <translation>Schlüssel „name“: erwartet wurde ein nicht leerer Name</translation>
    </message>
    <message>
        <source>key &quot;alarmTable&quot;: expected one of %1</source>
        <translation>Schlüssel „alarmTable“: erwartet wurde eines von %1</translation>
    </message>
    <message>
        <source>alarm profile &quot;%1&quot;: key &quot;%2&quot;: </source>
        <translation>Alarmprofil „%1“: Schlüssel „%2“: </translation>
    </message>
</context>
<context>
    <name>ProjectMerge</name>
    <message>
        <source>member %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>included</source>
        <translation>enthalten</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>nicht enthalten</translation>
    </message>
    <message>
        <source>category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>choices of %1 in %2</source>
        <translation>Auswahl von %1 in %2</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>the variable</source>
        <translation>die Variable</translation>
    </message>
    <message>
        <source>%1: base %2, ours %3, theirs %4; ours kept</source>
        <translation>%1: Basis %2, unsere %3, ihre %4; unsere behalten</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>das Profil</translation>
    </message>
    <message>
        <source>alarm table</source>
        <translation>Alarmtabelle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Alarm levels should be HI_HI &gt; HI &gt; LO &gt; LO_LO.</source>
        <translation>Die Alarmgrenzen sollten HI_HI &gt; HI &gt; LO &gt; LO_LO sein.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, pipe or socket, and only regular files are read</source>
        <translation>es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, und gelesen werden nur gewöhnliche Dateien</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Alarm report</source>
        <translation>Alarmbericht</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Limit or change</source>
        <translation>Grenze oder Änderung</translation>
    </message>
    <message>
        <source>Deadband or time</source>
        <translation>Totband oder Zeit</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Ack type</source>
        <translation>Quittierung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Limit ladder</source>
        <translation>Grenzwertleiter</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>No alarm is without an area.</source>
        <translation>Kein Alarm ist ohne Bereich.</translation>
    </message>
    <message>
        <source>No alarm has the area &quot;%1&quot;.</source>
        <translation>Kein Alarm hat den Bereich „%1“.</translation>
    </message>
    <message>
        <source>Alarms without an area</source>
        <translation>Alarme ohne Bereich</translation>
    </message>
    <message>
        <source>Area: %1</source>
        <translation>Bereich: %1</translation>
    </message>
    <message>
        <source>%1 enabled alarm(s) listed, %2 disabled alarm(s) counted.</source>
        <translation>%1 freigegebene(r) Alarm(e) aufgeführt, %2 gesperrte(r) Alarm(e) gezählt.</translation>
    </message>
    <message>
        <source>Enabled alarms by priority</source>
        <translation>Freigegebene Alarme nach Priorität</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Enabled alarms by kind</source>
        <translation>Freigegebene Alarme nach Art</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Enabled alarms</source>
        <translation>Freigegebene Alarme</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>invert %1, mask %2</source>
        <translation>invertiert %1, Maske %2</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>alarm-report.pdf</source>
        <translation>alarmbericht.pdf</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Bericht nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>%1: not saved: %2</source>
        <translation>%1: nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>%1: not saved: its symbolic links loop or go too deep.</source>
        <translation>%1: nicht gespeichert: seine symbolischen Verknüpfungen bilden eine Schleife oder sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>%1: not saved: the folder %2 does not exist. Choose another folder.</source>
        <translation>%1: nicht gespeichert: der Ordner %2 existiert nicht. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1: not saved: %2 is a file, not a folder. Choose another folder.</source>
        <translation>%1: nicht gespeichert: %2 ist eine Datei, kein Ordner. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1: not saved: the folder %2 cannot be written (%3). Choose another folder.</source>
        <translation>%1: nicht gespeichert: in den Ordner %2 kann nicht geschrieben werden (%3). Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1: not saved: the file is read-only. Choose another name.</source>
        <translation>%1: nicht gespeichert: die Datei ist schreibgeschützt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1: not saved: it is a folder. Choose another name.</source>
        <translation>%1: nicht gespeichert: das ist ein Ordner. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1: not saved: it is not a regular file but a device, pipe or socket, and only regular files are replaced. Choose another name.</source>
        <translation>%1: nicht gespeichert: das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, und ersetzt werden nur gewöhnliche Dateien. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1: not saved: another program changed or removed the file while it was being saved here.</source>
        <translation>%1: nicht gespeichert: ein anderes Programm hat die Datei geändert oder entfernt, während sie hier gespeichert wurde.</translation>
    </message>
    <message>
        <source>%1: written, but the folder %2 could not be synced to the disk (%3), so the new content may be lost in a power cut. Save again.</source>
        <translation>%1: geschrieben, aber der Ordner %2 konnte nicht auf den Datenträger übertragen werden (%3), sodass der neue Inhalt bei einem Stromausfall verloren gehen kann. Speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>SampleProject</name>
    <message>
        <source>%1: cannot create the folder for the sample project.</source>
        <translation>%1: der Ordner für das Beispielprojekt lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Cannot write the sample project: %1</source>
        <translation>Das Beispielprojekt lässt sich nicht schreiben: %1</translation>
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
    <name>ToolProgram</name>
    <message>
        <source>This program runs --check, --export-alarms, --import-alarms, --diff, --merge and --text only; alarming-host opens the windows and writes the screenshots and reports.</source>
        <translation>Dieses Programm führt nur --check, --export-alarms, --import-alarms, --diff, --merge und --text aus; alarming-host öffnet die Fenster und schreibt die Bildschirmfotos und Berichte.</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>VariableSettings</name>
    <message>
        <source>data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Alarming</source>
        <translation>Alarming</translation>
    </message>
    <message>
        <source>included</source>
        <translation>enthalten</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>nicht enthalten</translation>
    </message>
    <message>
        <source>event on value change</source>
        <translation>Ereignis bei Wertänderung</translation>
    </message>
    <message>
        <source>category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>property %1</source>
        <translation>Eigenschaft %1</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>choices of %1 in %2</source>
        <translation>Auswahl von %1 in %2</translation>
    </message>
    <message>
        <source>alarm table</source>
        <translation>Alarmtabelle</translation>
    </message>
    <message>
        <source>alarm profile %1</source>
        <translation>Alarmprofil %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>orv::host::app::AlarmOverviewModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>invert %1, mask %2</source>
        <translation>invertiert %1, Maske %2</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Limit / change / alarm on</source>
        <translation>Grenze / Änderung / Alarm bei</translation>
    </message>
    <message>
        <source>Deadband / time / masks</source>
        <translation>Totband / Zeit / Masken</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Ack type</source>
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
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>orv::host::app::AlarmOverviewWindow</name>
    <message>
        <source>Alarm overview</source>
        <translation>Alarmübersicht</translation>
    </message>
    <message>
        <source>Variable, name, area or description</source>
        <translation>Variable, Name, Bereich oder Beschreibung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Alle Alarme</translation>
    </message>
    <message>
        <source>&amp;Enabled only</source>
        <translation>Nur &amp;freigegebene</translation>
    </message>
    <message>
        <source>&amp;Problems only</source>
        <translation>Nur &amp;Probleme</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n alarm(s) shown</source>
        <translation>
            <numerusform>%1 von %n Alarm angezeigt</numerusform>
            <numerusform>%1 von %n Alarmen angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %1 of %n alarm(s)</source>
        <translation>
            <numerusform>%1 von %n Alarm bearbeiten</numerusform>
            <numerusform>%1 von %n Alarmen bearbeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 into %n alarm(s)...</source>
        <translation>
            <numerusform>%1 wird in %n Alarm geschrieben...</numerusform>
            <numerusform>%1 wird in %n Alarme geschrieben...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the value was not written into %n alarm(s), which are of another kind, switched off, or do not offer that choice.</source>
        <translation>
            <numerusform>%1: Der Wert wurde nicht in %n Alarm geschrieben: Er ist von anderer Art, ausgeschaltet oder bietet diese Auswahl nicht an.</numerusform>
            <numerusform>%1: Der Wert wurde nicht in %n Alarme geschrieben: Sie sind von anderer Art, ausgeschaltet oder bieten diese Auswahl nicht an.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 so far, reading the others...</source>
        <translation>%1 – vorläufig, die übrigen werden noch gelesen...</translation>
    </message>
    <message>
        <source>%1 so far, making the advice...</source>
        <translation>%1 – vorläufig, die Hinweise werden noch erstellt...</translation>
    </message>
    <message>
        <source>%1, in the order before the edit, reading the edited alarms...</source>
        <translation>%1 – in der Reihenfolge vor der Änderung, die geänderten werden gelesen...</translation>
    </message>
</context>
<context>
    <name>orv::host::app::AlarmProfilesDialog</name>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Alarm Profiles</source>
        <translation>Alarmprofile</translation>
    </message>
    <message>
        <source>Rename Alarm Profile</source>
        <translation>Alarmprofil umbenennen</translation>
    </message>
    <message>
        <source>New name of the profile %1:</source>
        <translation>Neuer Name des Profils %1:</translation>
    </message>
</context>
<context>
    <name>orv::host::app::AlarmTextReplaceDialog</name>
    <message>
        <source>&amp;Whole words</source>
        <translation>Ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Klein&amp;schreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Selected variables</source>
        <translation>&amp;Ausgewählte Variablen</translation>
    </message>
    <message>
        <source>Whole &amp;project</source>
        <translation>Ganzes &amp;Projekt</translation>
    </message>
    <message>
        <source>Replace in alarm texts</source>
        <translation>In Alarmtexten ersetzen</translation>
    </message>
    <message>
        <source>&amp;Find in names, areas and descriptions:</source>
        <translation>S&amp;uchen in Namen, Bereichen und Beschreibungen:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <translation>&amp;Zählen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Alle erse&amp;tzen</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n variable(s)</source>
        <translation>
            <numerusform>in %n Variable</numerusform>
            <numerusform>in %n Variablen</numerusform>
        </translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Ersetzen...</translation>
    </message>
    <message numerus="yes">
        <source>Replace &quot;%1&quot; with &quot;%2&quot; in %n variable(s)</source>
        <translation>
            <numerusform>„%1“ durch „%2“ ersetzen in %n Variable</numerusform>
            <numerusform>„%1“ durch „%2“ ersetzen in %n Variablen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n match(es)</source>
        <translation>
            <numerusform>%n Treffer ersetzt</numerusform>
            <numerusform>%n Treffer ersetzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::host::app::CompareWindow</name>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Variable, alarm, setting or value</source>
        <translation>Variable, Alarm, Einstellung oder Wert</translation>
    </message>
    <message>
        <source>The projects are equal.</source>
        <translation>Die Projekte sind gleich.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s)</source>
        <translation>
            <numerusform>%n Unterschied</numerusform>
            <numerusform>%n Unterschiede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n difference(s) shown</source>
        <translation>
            <numerusform>%1 von %n Unterschied angezeigt</numerusform>
            <numerusform>%1 von %n Unterschieden angezeigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::host::app::DiffTableModel</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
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
    <name>orv::host::app::ImportDialog</name>
    <message>
        <source>Import alarm settings from %1</source>
        <translation>Alarmeinstellungen aus %1 importieren</translation>
    </message>
    <message numerus="yes">
        <source>Nothing imported: the table has %n fault(s).</source>
        <translation>
            <numerusform>Nichts importiert: die Tabelle hat %n Fehler.</numerusform>
            <numerusform>Nichts importiert: die Tabelle hat %n Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>orv::host::app::LadderPanel</name>
    <message>
        <source>Limit ladder</source>
        <translation>Grenzwertleiter</translation>
    </message>
    <message>
        <source>Select an alarm to see its variable&apos;s levels.</source>
        <translation>Wählen Sie einen Alarm, um die Grenzwerte seiner Variable zu sehen.</translation>
    </message>
    <message>
        <source>Limit ladder of %1</source>
        <translation>Grenzwertleiter von %1</translation>
    </message>
    <message>
        <source>No level alarm of this variable is on.</source>
        <translation>Kein Grenzwertalarm dieser Variable ist freigegeben.</translation>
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
        <translation>Nach Name oder Datentyp filtern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Export Alarm Settings...</source>
        <translation>Alarmeinstellungen &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export Alarm Settings of the Se&amp;lection...</source>
        <translation>Alarmeinstellungen der Aus&amp;wahl exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Alarm Settings...</source>
        <translation>Alarmeinstellungen &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Copy Alarm Settings</source>
        <translation>Alarmeinstellungen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Alarm Settings</source>
        <translation>Alarmeinstellungen ein&amp;fügen</translation>
    </message>
    <message>
        <source>Alarm &amp;Overview</source>
        <translation>Alarm&amp;übersicht</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>%1 in %2 umbenennen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Plug-in problems: %1</source>
        <translation>Plug-in-Probleme: %1</translation>
    </message>
    <message>
        <source>Plug-in problems</source>
        <translation>Plug-in-Probleme</translation>
    </message>
    <message>
        <source>Save the changes to the project before opening another?</source>
        <translation>Die Änderungen am Projekt speichern, bevor ein anderes geöffnet wird?</translation>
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
    <message>
        <source>Busy: the project is being opened or saved</source>
        <translation>Beschäftigt: das Projekt wird gerade geöffnet oder gespeichert</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>&amp;Bericht exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>R&amp;eplace in Alarm Texts...</source>
        <translation>In Alarmtexten e&amp;rsetzen...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Changes Since Saved</source>
        <translation>Än&amp;derungen seit dem Speichern</translation>
    </message>
    <message>
        <source>Compare with project</source>
        <translation>Mit Projekt vergleichen</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Reading %1 cancelled</source>
        <translation>Lesen von %1 abgebrochen</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>Dieses Projekt</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved, so its changes cannot be told from those. Compare With... shows what differs from the file as it is now.</source>
        <translation>%1 wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert, daher lassen sich die eigenen Änderungen nicht von dessen Änderungen unterscheiden. Vergleichen mit... zeigt, was sich von der Datei in ihrem jetzigen Stand unterscheidet.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Differences: %1 and %2</source>
        <translation>Unterschiede: %1 und %2</translation>
    </message>
    <message>
        <source>&amp;Save Alarm Profile...</source>
        <translation>Alarmprofil &amp;speichern...</translation>
    </message>
    <message>
        <source>Apply Alarm Pro&amp;file</source>
        <translation>Alarmpro&amp;fil anwenden</translation>
    </message>
    <message>
        <source>No profiles: save one first</source>
        <translation>Keine Profile: speichern Sie zuerst eines</translation>
    </message>
    <message>
        <source>Alarm Profi&amp;les...</source>
        <translation>Alarmprofile &amp;verwalten...</translation>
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
    <name>orv::host::app::VariableActions</name>
    <message>
        <source>Copied the alarm settings of %1</source>
        <translation>Die Alarmeinstellungen von %1 sind kopiert</translation>
    </message>
    <message>
        <source>The alarm settings of %1 were not pasted onto %2: their data types have another alarm table.</source>
        <translation>Die Alarmeinstellungen von %1 wurden nicht in %2 eingefügt: deren Datentypen haben eine andere Alarmtabelle.</translation>
    </message>
    <message>
        <source>Export alarm settings</source>
        <translation>Alarmeinstellungen exportieren</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Import alarm settings</source>
        <translation>Alarmeinstellungen importieren</translation>
    </message>
    <message>
        <source>Exported the alarm settings to %1</source>
        <translation>Die Alarmeinstellungen sind nach %1 exportiert</translation>
    </message>
    <message>
        <source>Import alarm settings from %1</source>
        <translation>Alarmeinstellungen aus %1 importieren</translation>
    </message>
    <message>
        <source>Nothing imported: the project changed while the summary was shown. Import %1 again.</source>
        <translation>Nichts importiert: das Projekt hat sich geändert, während die Übersicht angezeigt wurde. %1 bitte erneut importieren.</translation>
    </message>
    <message numerus="yes">
        <source>Paste alarm settings of %1 onto %n variable(s)</source>
        <translation>
            <numerusform>Alarmeinstellungen von %1 in %n Variable einfügen</numerusform>
            <numerusform>Alarmeinstellungen von %1 in %n Variablen einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables for a spreadsheet in German: semicolons, decimal commas (*.csv)</source>
        <translation>Tabellen für eine Tabellenkalkulation auf Deutsch: Semikolons, Dezimalkommas (*.csv)</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Tables and workbooks (*.csv *.xlsx)</source>
        <translation>Tabellen und Arbeitsmappen (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>Pasting the alarm settings of %1...</source>
        <translation>Die Alarmeinstellungen von %1 werden eingefügt...</translation>
    </message>
    <message>
        <source>Paste cancelled: nothing was changed</source>
        <translation>Einfügen abgebrochen: nichts wurde geändert</translation>
    </message>
    <message>
        <source>Save Alarm Profile</source>
        <translation>Alarmprofil speichern</translation>
    </message>
    <message>
        <source>Save the alarm settings of %1 as the profile:</source>
        <translation>Die Alarmeinstellungen von %1 speichern als das Profil:</translation>
    </message>
    <message>
        <source>There is a profile %1 already. Replace its settings with those of %2?</source>
        <translation>Es gibt schon ein Profil %1. Seine Einstellungen durch die von %2 ersetzen?</translation>
    </message>
    <message>
        <source>Save alarm profile %1 from %2</source>
        <translation>Alarmprofil %1 aus %2 speichern</translation>
    </message>
    <message>
        <source>Saved the alarm profile %1</source>
        <translation>Alarmprofil %1 gespeichert</translation>
    </message>
    <message>
        <source>Applying the alarm profile %1...</source>
        <translation>Alarmprofil %1 wird angewendet...</translation>
    </message>
    <message numerus="yes">
        <source>Apply alarm profile %1 to %n variable(s)</source>
        <translation>
            <numerusform>Alarmprofil %1 auf %n Variable anwenden</numerusform>
            <numerusform>Alarmprofil %1 auf %n Variablen anwenden</numerusform>
        </translation>
    </message>
    <message>
        <source>Profile not applied: nothing was changed</source>
        <translation>Profil nicht angewendet: nichts wurde geändert</translation>
    </message>
    <message>
        <source>The alarm profile %1 was not applied to %2: their data types have another alarm table.</source>
        <translation>Das Alarmprofil %1 wurde nicht auf %2 angewendet: ihre Datentypen haben eine andere Alarmtabelle.</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is a profile %1 already: choose another name.</source>
        <translation>Es gibt schon ein Profil %1: wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Rename alarm profile %1 to %2</source>
        <translation>Alarmprofil %1 in %2 umbenennen</translation>
    </message>
    <message>
        <source>Delete alarm profile %1</source>
        <translation>Alarmprofil %1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>The alarm settings of %1 were not pasted onto %n variable(s): their data types have another alarm table. The first are %2; the list names them all.</source>
        <translation>
            <numerusform>Die Alarmeinstellungen von %1 wurden in %n Variable nicht eingefügt: ihr Datentyp hat eine andere Alarmtabelle. Es ist %2; die Liste nennt sie.</numerusform>
            <numerusform>Die Alarmeinstellungen von %1 wurden in %n Variablen nicht eingefügt: ihre Datentypen haben eine andere Alarmtabelle. Die ersten sind %2; die Liste nennt alle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The alarm profile %1 was not applied to %n variable(s): their data types have another alarm table. The first are %2; the list names them all.</source>
        <translation>
            <numerusform>Das Alarmprofil %1 wurde auf %n Variable nicht angewendet: ihr Datentyp hat eine andere Alarmtabelle. Es ist %2; die Liste nennt sie.</numerusform>
            <numerusform>Das Alarmprofil %1 wurde auf %n Variablen nicht angewendet: ihre Datentypen haben eine andere Alarmtabelle. Die ersten sind %2; die Liste nennt alle.</numerusform>
        </translation>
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
        <translation>Freigegebene Alarme</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppOptions</name>
    <message>
        <source>Only one project file can be opened; got %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can be shown.
Run with --screenshot DIR to render the main window and the properties dialogs to PNG files instead, or set QT_QPA_PLATFORM.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>The help request for topic &quot;%1&quot; in &quot;%2&quot; is not a plain help name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginLibraries</name>
    <message>
        <source>The plug-in folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 has no GetInterface function.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1: cannot open the project: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2:%3: not valid JSON: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a project file: expected a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectJson</name>
    <message>
        <source>variable &quot;%1&quot;: key &quot;%2&quot;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object with &quot;type&quot; and &quot;value&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unsigned 32-bit integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a signed 32-bit integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot; (expected string, double, uint, int or bool)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key &quot;catalog&quot;: expected an object, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalog: category &quot;%1&quot;: expected an object, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalog: category &quot;%1&quot;: key &quot;%2&quot;: expected a non-empty list of texts, found %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1: key &quot;name&quot;: expected a non-empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown data type %1 (known: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a list of category names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a project file: key &quot;format&quot; must be &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key &quot;version&quot;: expected a format version, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key &quot;version&quot;: format version %1 is newer than this program reads (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key &quot;variables&quot;: expected a list, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is used twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleProject</name>
    <message>
        <source>%1: cannot write the sample project: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <source>%1: cannot write the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::GeneralPage</name>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the project before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarming host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Alarming host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::PageTab</name>
    <message>
        <source>&amp;Include the %1 settings in this variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::VariableDialog</name>
    <message>
        <source>Properties of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 failed to make its page: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 offers no page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another variable is already named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page failed on the new data type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::host::app::VariableTableModel</name>
    <message>
        <source>Variable%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled alarms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Test translation: a few of the hub's texts, enough to tell which file is loaded. -->
<TS version="2.1" language="de_DE">
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Test translation: English with texts that differ from the source, so a test can see that
     this file (and not the German one, nor none) is loaded. -->
<TS version="2.1" language="en_GB">
<context>
    <name>ZQ_AppManager</name>
    <message>
        <source>Connected</source>
        <translation>Connected (en)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips (en)</translation>
    </message>
</context>
</TS>

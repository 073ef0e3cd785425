<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>CommonResource</name>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>yyyy-MM-dd hh.mm.ss</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <translation>Taube heim</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
</context>
</TS>

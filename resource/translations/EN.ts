<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Hen</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Cock</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>DialogCalibrate</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>Click %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan crc error!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Commit failed!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Communication send failed!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>create database error!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>Response crc error!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan response exception!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan no response!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan response overtime!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Loft Number is empty!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>Save pigeon failed!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>Delete pigeon failed!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>Update pigeon failed!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>Pigeon not exists!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Index overflow!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Please insert SD card!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Save to sd card failed!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>Ack file crashed!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Ack file format error!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>Ack file dimatch!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>Ack file not found!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Semaphore timeout!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>Gps not exists!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>Gps module open failed!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM open port error!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM exit!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM response timeout!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM response ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM no OK response!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM response error!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM receive timeout!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM response error:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM not exists!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM read byte timeout!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>HTTP protocol error!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>HTTP post error!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Response format error!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>Send record failed!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>Open port failed!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Write data error!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Packet parameters error!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Packet format error!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nothing received!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>STB error!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Data not received!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Data format error!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>Comm buffer out!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>RF Port Invalid!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>RF Port open failed!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Response packet format error!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Response error!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Response length error!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Do command error!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>unknow error</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>read fdx error!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>read id64 error!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>active HitagS error!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>read HitagS page error!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>write HitagS page error!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>error morlan cmd received!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>error morlan cmd!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Club clock unauthorized!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan unknown exception!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>Set random failed!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Print failed!error=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Read time failed!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Set time failed!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS response error:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Add Pigeon</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Assoc Code:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Some information not complete!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>Pigeon already exists!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Invalid date!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Add Race</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Assoc Code:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Club Code:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Lib Code:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Lib Site:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>Print Count:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>PreNom</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Lib Time</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Please input assoc code!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Please input liber code!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Please input liber site!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Please input club code!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Race liber time error!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>Race already exists!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Association Number:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-Ring Number:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Scanning....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>Club System not connected!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>SMS Notify</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Data Upload</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <translation>Read Association Number</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>SMS Center</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>PrintOptions</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Phone Number</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <translation>Device Reset</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Race&amp;Training</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>DATA with Status</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter size</source>
        <translation>Letter size</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <translation>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>Invalid APN:
user and password
at most %1 characters each.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>Invalid APN:
at most %1 characters.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>系统初始化</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  使能Close&amp;&amp;Upload按钮</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  使能串口打印功能</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  使能凹槽时钟配置</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  强制要求凹槽GPS校时</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  集鸽时显示凹槽时间差</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  允许用户配置时区</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  启用电源按钮(无效)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  禁止使用未授权足环</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  禁用SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  启用批量上传</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  启用prenom</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>4G模块</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>保存并重启</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>Configuration not saved!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>hide</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Summary Information</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Loft No:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Fancier name:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Board connected:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Total number of pigeons:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>GPS cordination:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Latest pigeon return Information</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Assoc num:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Arrival time:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Lib Site:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Race Code:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Lib Code</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lib Site</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrived</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Go Training</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Go Nomination</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Race Information</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Race Code:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Libe Site:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Libe Time:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>Club Id:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total pigeons:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Mark :</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Mark upload : </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Arrive Time:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Close&amp;&amp;UL</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrived</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Not arrived</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Total back:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Assoc Num</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Arrival Time</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Liber Code:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Liber Site:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Please confirm you want to delete this race!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM is offline, upload failed!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Please confirm you want to stop and upload this race!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Race Pigeons</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Uploading ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Upload OK!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Unknown Exception!</translation>
    </message>
</context>
<context>
    <name>FormKeyBoard</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>FormLcdTest</name>
    <message>
        <source>点击</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>Click me!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Association Number:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-Ring Number:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Scanning....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>System Logs</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>Race Information</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Race Code:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Liberation Site:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Liberation Date:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Race Marking</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>Assoc Number</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>E-Ring Number</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Pigeons...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Enable Upload</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Press &lt;Start&gt; to mark!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>Pigeon already marked!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Pigeon is marking...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Pigeon number is invalid!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>Pigeon mark is OK!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Remark is disabled!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Print right now?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Race is close!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Race Pigeons</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Print OK!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Printing....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Report head</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Report record</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Report tailer</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>Race is running!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Select Race to Mark</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Race Code</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lib Site</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Lib Time</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Race is close!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>Club system is not authed!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Fancier Information</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Association:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Club Code:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>Loft number:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Loft cordination:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Pigeon Information</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Liber Code:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Liber Site:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>AssocNum</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-ring</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> Please confirm you want to Re-upload!</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>No club system connected.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Set Time</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Connect To PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Ring Assignment</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Race Marking</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Pigeon Manager</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Race Manager</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Disconnect from club...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>You have connected to club system.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Authorization passed!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>You have connected to Quarvelo club system.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Please present your key
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Find some pigeons are racing!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Pigeon Nomination</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>race:</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Nomination</source>
        <translation>Nomination</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Delete Nomination</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>AssocNum</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Warining</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Please select pingeon!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Connecting ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Pigeon List</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>AssocNum</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-ring</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>color:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>sex:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>year:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>last update time:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Unmark</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Unassign</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Please confirm you want to unassign this pigeon!</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Please confirm you want to delete this pigeon!</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Please confirm you want to unmark this pigeon!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Pigeons Assignment</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Unassign</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>AssocNum</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-ring</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>color:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>sex:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>year:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>last update time:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Please confirm you want to unassign this pigeon!</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Print OK!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Report head</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Report record</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Report tailer</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Race List</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Race Code</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lib Site</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Lib Time</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Race Information</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Race Code:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Libe Site:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Libe Time:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>Club Id:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total pigeons:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Mark Time:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Arrive Time:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <translation>Arrive</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrived</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Not arrived</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Total back:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Assoc Num</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Arrival Time</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <translation>Please confirm arrival process for this race!
Race Code:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Please confirm you want to delete this race!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Please confirm you want to stop this race!
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>LoftTime:%1
ClubTime:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Unknow Exception!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Race Pigeons</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Print OK!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Unknown Exception!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM is offline, upload failed!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Uploading ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Upload OK!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Ring Test</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-Ring Number:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Assoc Code:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>Waiting for ring...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Check successfully!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Enter Phone Number:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Please input phonecode!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>Gsm is not online!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>Sms has sent!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>SN#:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>TimeZone:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Landing Board Information</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>System Log</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>Save OK!</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Calibrate</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  LCD      </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  ERing    </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Logs     </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> Please confirm you want to calibrate!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>Can not remove calibration file!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Club System Time</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>Manual Set Club System Time</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Synchronize Device Time</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Set time successfully!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Can not get time!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Synchronize successfully!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronizing...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrived</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Not Arrived</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Liber Time:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>AssocNum</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Back Time</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Start Train</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lib Site</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Lib Time</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>41</source>
        <translation>41</translation>
    </message>
    <message>
        <source>42</source>
        <translation>42</translation>
    </message>
    <message>
        <source>43</source>
        <translation>43</translation>
    </message>
    <message>
        <source>44</source>
        <translation>44</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>46</source>
        <translation>46</translation>
    </message>
    <message>
        <source>47</source>
        <translation>47</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>49</source>
        <translation>49</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>51</source>
        <translation>51</translation>
    </message>
    <message>
        <source>52</source>
        <translation>52</translation>
    </message>
    <message>
        <source>53</source>
        <translation>53</translation>
    </message>
    <message>
        <source>54</source>
        <translation>54</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>57</source>
        <translation>57</translation>
    </message>
    <message>
        <source>58</source>
        <translation>58</translation>
    </message>
    <message>
        <source>59</source>
        <translation>59</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Invalid distance!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Gps</source>
        <translation>Gps</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>DC plug out! 
Device is shutting down ...</source>
        <translation>DC plug out! 
Device is shutting down ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Unknown Exception!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>OS version mispatch!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Upgrade to </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>The services did not start:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Close GUI</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>Stop RF Service...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>Stop GSM Service...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Stop Pigeon Service...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Stop Sound Service...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Stop Communication Service...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Shutting down...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Member Data</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Pigeon Manager</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Training Data</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Club Manager</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>System Info</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>System Test</translation>
    </message>
</context>
<context>
    <name>PigeonBo</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>                      QUARVELO - Assignment Ring List                        </source>
        <translation>                      QUARVELO - Assignment Ring List                        </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Signed Member:               Club:                Clock Checked:            </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                      QUARVELO  -  Race Marked List                        |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>deleted!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Total Marked: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|                    QUARVELO  -  Race in Progress List                     |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                    QUARVELO  -  Race Finalization List                    |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>TOTAL BASKETED: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>TOTAL ARRIVED: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |    Arrival    |   | Secret Num  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>CLUB: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>CLOCK No: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>PRINTED: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>MEMBER: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>LOFT No: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEPHONE: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>ADDRESS: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>TIME SET:       </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>MEMBER&apos;S CLOCK: </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>STRIKE SET:     </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERSION:        </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>TIME ZONE:      UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>TIME ZONE:      UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>ASSOC CODE: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>RACE CODE: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>MARKER ID: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>KEY CODE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>LIBER CODE: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>LIBER SITE: </translation>
    </message>
    <message>
        <source> H  </source>
        <translation> H  </translation>
    </message>
    <message>
        <source> C  </source>
        <translation> C  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <translation>Total hens: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Total cocks: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>Yearlings: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>All entered pigeons have been fully vaccinated against Paramyxovirus and are </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>registered in my name.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Signed Member:         Flyer:            Club:           Clock Checked:      </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Unauthorized E-ring!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>This e-ring is already assigned!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <translation>Click &lt;OK&gt; to assign!</translation>
    </message>
</context>
</TS>

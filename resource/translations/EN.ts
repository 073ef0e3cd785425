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
        <extracomment>Date and time pattern (Qt&apos;s date format) on the screens and on the printed lists: keep every field and the 19 characters, the printed columns rely on its width.</extracomment>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <extracomment>Day and time pattern (Qt&apos;s date format) of a pigeon&apos;s line on the printed lists and of the training list: keep every field and the 14 characters, the printed columns rely on its width.</extracomment>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) printed in the head of the ring-assignment list: keep every field and the 16 characters.</extracomment>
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
        <extracomment>Button that closes the touch test and returns to the test menu (the usual OK button).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click %1</source>
        <extracomment>Touch test: shown after the fancier has tapped target %1, to tell that the tap was registered (as &quot;Touched: %1&quot;). Feedback after the tap, not an instruction to tap.</extracomment>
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
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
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
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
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
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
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
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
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
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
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
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>Invalid APN:
user and password
at most %1 characters each.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>Invalid APN:
at most %1 characters.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>Save OK!</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>The modem starts again with the new APN
within %1 seconds.</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>The modem takes the new APN
as it connects to the network.</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>System Initialization</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Enable Close&amp;&amp;UL button</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Enable serial port printing</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Enable club clock setting</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Require club GPS time check</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Club time diff. at marking</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Allow user to set time zone</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Power button (no effect)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Refuse unauthorized rings</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Disable SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Enable batch upload</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Enable PreNom</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>4G module</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Save+Restart</translation>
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
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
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
        <translation> Please confirm you want to stop
and upload this race!</translation>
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
        <translation>Touch</translation>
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
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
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
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>UpLd</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>Train</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>Race</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>Mark</translation>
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
        <extracomment>The message box&apos;s button that confirms the question or closes the message (the usual OK button).</extracomment>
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
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Arrive Time:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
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
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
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
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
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
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna works normally. A status word (as &quot;normal&quot; or &quot;in order&quot;), not the OK button.</extracomment>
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
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>Save OK!
The screens change to the new language
when the clock starts again.</translation>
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
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>Pigeon Back</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>Internet Upload</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>SMS Upload</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>Time Verify</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>Unassignment</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>Delete Race</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>Modify Params</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>SMS Notify</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>Mark Upload</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>Close Upload</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>Unknow</translation>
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
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>Connector: no answer at Channel %1.
Check its channel under Communication.</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>Connector at Channel %1 does not answer.
Check its cable and that it is on.</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>Storing arrivals</translation>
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
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the ring-assignment list (which electronic ring each pigeon wears). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters; centre the title with blanks.</extracomment>
        <translation>                      QUARVELO - Assignment Ring List                        </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the ring-assignment list, two pigeons to a line: number, ring number of the bird, colour, electronic ring. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Ring-assignment list, the signature line: the signatures of the member, of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation> Signed Member:               Club:                Clock Checked:            </translation>
    </message>
    <message>
        <source>Total: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the ring-assignment list: label of the number of pigeons listed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the basketing list of a race (the pigeons basketed, &quot;marked&quot;, for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                      QUARVELO  -  Race Marked List                        |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).</extracomment>
        <translation>deleted!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total Marked: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed while the race is still running (the race&apos;s pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                    QUARVELO  -  Race in Progress List                     |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed after the clock-off (the race&apos;s final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                    QUARVELO  -  Race Finalization List                    |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL BASKETED: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL ARRIVED: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: the upper line of the column head, over the arrival time (&quot;Day Time&quot;) and over the check of the ring&apos;s secret numbers (&quot;Checked&quot;). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>   |                   |        |    |     |    Arrival    |   | Secret Num  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.</extracomment>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the club&apos;s name; label and name share a field of 29 characters.</extracomment>
        <translation>CLUB: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of this clock&apos;s 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>CLOCK No: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock&apos;s number before it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>PRINTED: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s (member&apos;s) name; label and name share a field of 29 characters.</extracomment>
        <translation>MEMBER: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.</extracomment>
        <translation>LOFT No: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.</extracomment>
        <translation>TELEPHONE: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s address; the rest of the line.</extracomment>
        <translation>ADDRESS: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the club system&apos;s basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>TIME SET:       </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of this clock&apos;s own time beside the club system&apos;s time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>MEMBER&apos;S CLOCK: </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the club system&apos;s time at the clock-off after the race (the club strikes the clock; the race detail screen&apos;s &quot;Arrive&quot; button). Not a pigeon&apos;s arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>STRIKE SET:     </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the program&apos;s version. Keep the 16 characters (pad with blanks).</extracomment>
        <translation>VERSION:        </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone west of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC-&quot; at the end.</extracomment>
        <translation>TIME ZONE:      UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone east of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC+&quot; at the end.</extracomment>
        <translation>TIME ZONE:      UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race&apos;s association code; label and code share a field of 39 characters.</extracomment>
        <translation>ASSOC CODE: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race code; label and code share a field of 39 characters.</extracomment>
        <translation>RACE CODE: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the number of the club&apos;s basketing reader (a device, not a person); label and number share a field of 39 characters.</extracomment>
        <translation>MARKER ID: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the basketing&apos;s key code; label and code share a field of 39 characters.</extracomment>
        <translation>KEY CODE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.</extracomment>
        <translation>LIBER CODE: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.</extracomment>
        <translation>LIBER SITE: </translation>
    </message>
    <message>
        <source> H  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a hen. Keep the 4 characters.</extracomment>
        <translation> H  </translation>
    </message>
    <message>
        <source> C  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a cock. Keep the 4 characters.</extracomment>
        <translation> C  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of hens; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total hens: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total cocks: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line&apos;s last field; label and number (up to 5 digits) share the 17 characters that the line&apos;s 77 columns leave it, so the label may take at most 12.</extracomment>
        <translation>Yearlings: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, first line; it goes on in &quot;registered in my name.&quot;. Keep the 77 characters (pad with blanks).</extracomment>
        <translation>All entered pigeons have been fully vaccinated against Paramyxovirus and are </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, second line, after &quot;All entered pigeons have been fully vaccinated against Paramyxovirus and are&quot;. At most 77 characters.</extracomment>
        <translation>registered in my name.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation>Signed Member:         Flyer:            Club:           Clock Checked:      </translation>
    </message>
    <message>
        <source>   |                    |        |    |        |    Marked      |            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: the upper line of the column head, over the basketing day and time (&quot;Day Time&quot;): when the pigeon was basketed (&quot;marked&quot;). Keep the 77 characters with every &quot;|&quot; in its column; the word has the 16 characters between its bars.</extracomment>
        <translation>   |                    |        |    |        |    Marked      |            </translation>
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
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>Click &lt;OK&gt; to assign!</translation>
    </message>
</context>
</TS>

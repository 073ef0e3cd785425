<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Holubice</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Holub</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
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
        <translation>Dotyk %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan: chyba CRC!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Zápis do databáze selhal!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Odeslání komunikace selhalo!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>Chyba při vytváření databáze!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>Chyba CRC odpovědi!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan: chybná odpověď!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan: žádná odpověď!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan: odpověď nepřišla včas!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Číslo holubníku není zadáno!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>Uložení holuba selhalo!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>Smazání holuba selhalo!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>Aktualizace holuba selhala!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>Holub neexistuje!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Index mimo rozsah!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Vložte prosím SD kartu!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Uložení na SD kartu selhalo!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>Soubor potvrzení je poškozen!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Chybný formát souboru potvrzení!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>Soubor potvrzení nesouhlasí!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>Soubor potvrzení nenalezen!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Vypršel čas semaforu!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPS není k dispozici!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>Otevření modulu GPS selhalo!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM: chyba otevření portu!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM ukončeno!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM: vypršel čas odpovědi!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM: odpověď ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM: chybí odpověď OK!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM: chybná odpověď!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM: vypršel čas příjmu!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM: chybná odpověď:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM není k dispozici!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM: vypršel čas čtení bajtu!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>Chyba protokolu HTTP!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>Chyba HTTP POST!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Chybný formát odpovědi!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>Odeslání záznamu selhalo!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>Otevření portu selhalo!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Chyba zápisu dat!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Chybné parametry paketu!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Chybný formát paketu!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nic nepřijato!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>Chyba STB!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Data nepřijata!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Chybný formát dat!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>Přetečení komunikační vyrovnávací paměti!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>Neplatný port RF!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>Otevření portu RF selhalo!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Chybný formát paketu odpovědi!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Chybná odpověď!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Chybná délka odpovědi!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Chyba provedení příkazu!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>Chyba čtení FDX!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>Chyba čtení ID64!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>Chyba aktivace HitagS!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>Chyba čtení stránky HitagS!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>Chyba zápisu stránky HitagS!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>Přijat chybný příkaz Morlan!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>Chybný příkaz Morlan!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Hodiny nejsou klubem autorizovány!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan: neznámá chyba!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>Nastavení náhodného čísla selhalo!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Tisk selhal! chyba=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Čtení času selhalo!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Nastavení času selhalo!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS: chybná odpověď:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Přidat holuba</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Č. kroužku:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohl.:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Některé údaje nejsou vyplněny!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>Holub již existuje!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Neplatné datum!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Přidat závod</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Kód svazu:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Kód klubu:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Kód vyp.:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>Počet tisků:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Přednominace</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Čas vypuštění</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Zadejte kód svazu!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Zadejte kód vypuštění!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Zadejte místo vypuštění!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Zadejte kód klubu!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Chybný čas vypuštění závodu!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>Závod již existuje!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Přiřazení</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Číslo kroužku:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Číslo čipu:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Snímání....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Znovu</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>Klubový systém není připojen!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>SMS oznámení</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Odesílání dat</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <translation>Hlasité čtení čísla kroužku</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>SMS centrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Konektor</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Závod&amp;Trénink</translation>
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
        <translation>Vše</translation>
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
        <translation>DATA se stavem</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanál 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanál 2</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter size</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Středně</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <translation>Neplatné telefonní číslo %1:
pouze číslice, nejvýše %2,
na začátku může být +.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>Neplatné APN:
pouze písmena bez diakritiky, číslice
a znaky, bez uvozovek.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>Neplatné APN:
uživatelské jméno a heslo
každé nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>Neplatné APN:
nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Inicializace systému</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Povolit tlačítko Konec&amp;&amp;Odesl.</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Povolit tisk přes sériový port</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Povolit nastavení času klubu</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Ověřovat čas klubu přes GPS</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Rozdíl času klubu při nasazení</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Povolit volbu časového pásma</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Povolit vypínač (bez účinku)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Zakázat neautoriz. kroužky</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Zakázat SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Povolit hromadné odesílání</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Povolit přednominaci</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>Modul 4G</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Uložit a restart</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>Konfigurace nebyla uložena!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>vymazat</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>skrýt</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Holubník:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Chovatel:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Antény:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Celkový počet holubů:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>Souřadnice GPS:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Poslední přílet holuba</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Č. kroužku:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Čas příletu:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kód závodu:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Kód vyp.</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Místo vyp.</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Nasaz.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Přiletělo</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Přejít na trénink</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Přejít na nominaci</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>V pořádku</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Informace o závodě</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kód závodu:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Čas vyp.:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID klubu:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Holubů celkem:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Nas.:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Odesl. nas.: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Otevření:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Konec&amp;&amp;Odesl.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Přiletělo</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Nepřiletělo</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Přiletělo:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Čas příletu</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Nom.:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohl.:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Kód vyp.:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Opravdu chcete smazat tento závod?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM není online, odeslání selhalo!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Opravdu chcete ukončit a odeslat tento závod?</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Holubi v závodě</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Odesílání ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Odesláno!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Neznámá chyba!</translation>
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
        <translation>Dotkněte se</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>Klepněte sem!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Přiřazení</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Číslo kroužku:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Číslo čipu:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Snímání....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Znovu</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Systémový protokol</translation>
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
        <translation>Č.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>Informace o závodě</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kód závodu:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Místo vypuštění:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Datum vypuštění:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Nasazování</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>Číslo čipu</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Holubi...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Povolit odesílání</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekání...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Stiskněte &lt;Start&gt; a nasazujte!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>Holub je již nasazen!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Holub se nasazuje...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Neplatné číslo holuba!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>Holub nasazen!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nasazování</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Opakované nasazení není povoleno!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Tisknout nyní?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Závod je uzavřen!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Holubi v závodě</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Vytištěno!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Tisk....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Záhlaví sestavy</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Záznam sestavy</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Zápatí sestavy</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>Závod probíhá!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Výběr závodu k nasazení</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Kód závodu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Místo vyp.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Čas vypuštění</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Nasaz.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Závod je uzavřen!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>Klubový systém není autorizován!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Údaje chovatele</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Město:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Svaz:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Kód klubu:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>Č. holubníku:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Poloha holubníku:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Údaje holuba</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohl.:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Kód vyp.:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dne:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Čip</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> Opravdu chcete data odeslat znovu?</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>Klubový systém není připojen.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Nastavit čas</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Připojit k PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Přiřazení čipů</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Nasazování</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Správa holubů</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Správa závodů</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Odpojování od klubu...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Jste připojeni ke klubovému systému.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Autorizace proběhla úspěšně!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Jste připojeni ke klubovému systému Quarvelo.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Přihlaste se svým klíčem
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Někteří holubi jsou v závodě!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Nominace holubů</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>závod:</translation>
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
        <translation>Nominovat</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Zrušit nominaci</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Vyberte holuba!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Připojování ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Seznam holubů</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Čip</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>barva:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>pohl.:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>rok:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>poslední změna:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Přiřadit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Zrušit nasazení</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Odebrat čip</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Opravdu chcete tomuto holubovi odebrat čip?</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Opravdu chcete smazat tohoto holuba?</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Opravdu chcete zrušit nasazení tohoto holuba?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Přiřazení čipů</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Přiřadit</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Odebrat čip</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Čip</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>barva:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>pohl.:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>rok:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>poslední změna:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Opravdu chcete tomuto holubovi odebrat čip?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Vytištěno!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Záhlaví sestavy</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Záznam sestavy</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Zápatí sestavy</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Závody</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Kód závodu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Místo vyp.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Čas vypuštění</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Informace o závodě</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kód závodu:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Místo vyp.:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Čas vyp.:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID klubu:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Holubů celkem:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Čas nasaz.:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Otevření:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <translation>Otevření</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Přiletělo</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Nepřiletělo</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Přiletělo:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Čas příletu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <translation>Potvrďte otevření hodin tohoto závodu!
Kód závodu:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Opravdu chcete smazat tento závod?</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Opravdu chcete ukončit tento závod?
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Čas holubníku:%1
Čas klubu:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Holubi v závodě</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Vytištěno!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM není online, odeslání selhalo!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Odesílání ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Odesláno!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Test čipu</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Číslo čipu:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Č. kroužku:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>Čekání na čip...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Kontrola úspěšná!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Zadejte telefonní číslo:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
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
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Zadejte telefonní číslo!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSM není online!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMS odeslána!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>Výr. č.:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Čas. pásmo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Informace o anténách</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový protokol</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Výr. číslo</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>CHYBA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>Uloženo!</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Kalibrace</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  Displej  </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  Čip      </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Záznamy  </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> Opravdu chcete kalibrovat?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>Nelze odstranit kalibrační soubor!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Čas klubového systému</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>Nastavit čas klub. systému</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Synchronizovat čas zařízení</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Neplatné datum!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Čas byl nastaven!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Nelze načíst čas!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Synchronizace proběhla úspěšně!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronizace...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulovat</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Přiletělo</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Nepřiletělo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Počet:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Čas vyp.:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Čas příletu</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Start tréninku</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Místo vyp.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdálenost:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometr</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Čas vypuštění</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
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
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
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
        <translation>Míle</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardy</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Neplatné datum!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Neplatná vzdálenost!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Napájení odpojeno! 
Zařízení se vypíná ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>Nesouhlasí verze OS!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Aktualizováno na </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>Služby se nespustily:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Přílety nelze uložit: %1 čeká.
Jsou uchovány i s časy a uloží se,
jakmile bude možné zapisovat do databáze.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Zavírání obrazovek</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>Zastavení služby RF...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>Zastavení služby GSM...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Zastavení služby holubů...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Zastavení zvukové služby...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Zastavení komunikační služby...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Vypínání...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Přílety nelze uložit: %1 čeká,
%2 z nich jen v paměti: po vypnutí
hodin budou ztraceny.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>Databázi nelze použít:
%1
Kroužky se dál čtou a uchovávají.
Nechte hodiny zkontrolovat v servisu.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Údaje chovatele</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Správa holubů</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Tréninky</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Správa klubu</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info o zařízení</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Test systému</translation>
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
        <translation>                     QUARVELO - Seznam prirazených cipu                      </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>C. |       Holub       |Barva|  Cip   |C. |       Holub       |Barva|  Cip   </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Podpis clena:                Klub:                Kontrola hodin:           </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Celkem: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                      QUARVELO  -  Nasazovací listina                      |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>C. |       Holub        |  Cip   |Poh.| Barva  | Den     Cas    | Nom.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>smazáno!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Nasazeno: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|                   QUARVELO  -  Prubezná listina závodu                    |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                   QUARVELO  -  Záverecná listina závodu                   |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>NASAZENO: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>PRILETELO: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |    Prílet     |   | Tajné císlo </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>C. |       Holub       |  Cip   |Poh.|Barva| Den    Cas    |Nom|   Overeno   </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Není OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>KLUB: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>C. HODIN: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>VYTISTENO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>CHOVATEL: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>HOLUBN.: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEFON: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>ADRESA: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>CAS NASAZENÍ:   </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>HODINY CHOV.:   </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>OTEVRENÍ HODIN: </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERZE:          </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>CAS. PÁSMO:     UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>CAS. PÁSMO:     UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>KÓD SVAZU: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>KÓD ZÁVODU: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>ID CTECKY: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>KÓD KLÍCE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>KÓD VYPUST.: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>MÍSTO VYPUST.: </translation>
    </message>
    <message>
        <source> H  </source>
        <translation> Sa </translation>
    </message>
    <message>
        <source> C  </source>
        <translation> Sc </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <translation>Celkem samic: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Celkem samcu: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>Rocáci: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>Vsichni nasazení holubi jsou rádne ockováni proti paramyxoviróze a jsou </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>registrováni na mé jméno.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Podpis clena:          Chovatel:         Klub:           Kontrola hodin:     </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Snímání...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Neautorizovaný čip!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>Tento čip je již přiřazen!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <translation>Stiskněte &lt;OK&gt; a přiřaďte!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>yyyy.MM.dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <translation>MM.dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>yyyy.MM.dd hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>yyyy.MM.dd</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Tojó</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Hím</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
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
        <translation>Érintés %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan CRC-hiba!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Az adatok mentése sikertelen!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Küldési hiba a kommunikációban!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>Adatbázis-létrehozási hiba!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>CRC-hiba a válaszban!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan: hibás válasz!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan: nincs válasz!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan: válaszidő-túllépés!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Nincs megadva dúcszám!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>A galamb mentése sikertelen!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>A galamb törlése sikertelen!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>A galamb frissítése sikertelen!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>A galamb nem található!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Indextúlcsordulás!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Helyezze be az SD-kártyát!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Mentés az SD-kártyára sikertelen!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>A nyugtafájl sérült!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Hibás nyugtafájl-formátum!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>A nyugtafájl nem egyezik!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>A nyugtafájl nem található!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Várakozási időtúllépés!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPS nem található!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>A GPS-modul megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM: portmegnyitási hiba!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM: leállt!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM: válaszidő-túllépés!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM válasz: ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM: nincs OK válasz!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM: válaszhiba!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM: fogadási időtúllépés!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM-válaszhiba:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM nem található!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM: olvasási időtúllépés!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>HTTP-protokollhiba!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>HTTP küldési hiba!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Hibás válaszformátum!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>A rekord küldése sikertelen!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>A port megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Adatírási hiba!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Hibás csomagparaméterek!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Hibás csomagformátum!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nem érkezett adat!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>STB-hiba!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Az adat nem érkezett meg!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Hibás adatformátum!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>A kommunikációs puffer megtelt!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>Érvénytelen RF-port!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>Az RF-port megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Hibás válaszcsomag-formátum!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Válaszhiba!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Hibás válaszhossz!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Parancsvégrehajtási hiba!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>FDX-olvasási hiba!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>ID64-olvasási hiba!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>HitagS-aktiválási hiba!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>HitagS-lap olvasási hiba!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>HitagS-lap írási hiba!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>Hibás Morlan-parancs érkezett!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>Hibás Morlan-parancs!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Az óra nincs engedélyezve az egyesületben!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan: ismeretlen hiba!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>A titkos szám beírása sikertelen!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Nyomtatási hiba! kód=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Az idő kiolvasása sikertelen!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Az idő beállítása sikertelen!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS-válaszhiba:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Galamb hozzáadása</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Gyűrűszám:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Év:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Szín:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Néhány adat hiányzik!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>A galamb már létezik!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Érvénytelen dátum!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Új verseny</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Szöv. kód:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Egyes. kód:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Fel. kód:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>Példány:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Előjelölés</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Feleresztés ideje</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Másodp.</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Adja meg a szövetségi kódot!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Adja meg a feleresztési kódot!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Adja meg a feleresztés helyét!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Adja meg az egyesületi kódot!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Hibás feleresztési idő!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>A verseny már létezik!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Gyűrűpárosítás</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Gyűrűszám:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-gyűrű száma:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Beolvasás....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újra</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>Az egyesületi rendszer nincs csatlakoztatva!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>SMS-értesítés</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Adatfeltöltés</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <translation>Gyűrűszám felolvasása</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>SMS-központ</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Csatlakozó</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonszám</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Verseny</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Verseny&amp;edzés</translation>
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
        <translation>Mind</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>Adat</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>Adat állapottal</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>1. csatorna</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>2. csatorna</translation>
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
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lassú</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <translation>Érvénytelen %1. telefonszám:
csak számjegyek, legfeljebb %2,
elején lehet egy + jel.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>Érvénytelen APN:
csak ékezet nélküli betűk, számjegyek
és jelek, idézőjel nélkül.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>Érvénytelen APN:
felhasználónév és jelszó
egyenként legfeljebb %1 karakter.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>Érvénytelen APN:
legfeljebb %1 karakter.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Rendszer-inicializálás</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  „Zár&amp;&amp;feltölt.” gomb</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Nyomtatás soros porton</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Egyesületi óra beállítása</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Kötelező GPS-időszinkron</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Időeltérés kosarazáskor</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Időzóna állítható</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Főkapcsoló gomb (hatástalan)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Csak engedélyezett gyűrűk</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  SMS letiltása</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Csoportos feltöltés</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Előjelölés engedélyezése</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>4G-modul</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Ment+újraindít</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>A beállítások mentése sikertelen!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>törlés</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>elrejtés</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Összesítés</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Dúcszám:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Tenyésztő:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Antennák:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Galambok száma:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>GPS-koordináták:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Legutóbbi érkezés</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Gyűrűszám:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Érkezés:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Versenykód:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Fel. kód</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Fel. hely</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Kos.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Érkezett</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Edzéshez</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Jelöléshez</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Verseny</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Hibás</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Verseny adatai</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Versenykód:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Fel. idő:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>Egyesület:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Összes galamb:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Kos.:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Feltöltve: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Órabontás:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Zár&amp;&amp;feltölt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Érkezett</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Hiányzó</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Érkezett:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Gyűrűszám</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Érkezési idő</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Jel.:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Év:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Fel. kód:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Erősítse meg a verseny törlését!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>A GSM nem elérhető, a feltöltés sikertelen!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Erősítse meg a verseny lezárását és feltöltését!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Versenygalambok</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Feltöltés ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Feltöltve!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Ismeretlen hiba!</translation>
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
        <translation>Érintse meg</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>Érintse meg!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Gyűrűpárosítás</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Gyűrűszám:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-gyűrű száma:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Beolvasás....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újra</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Rendszernaplók</translation>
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
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>Verseny adatai</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Versenykód:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Feleresztés helye:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Feleresztés napja:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Kosarazás</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Össz.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>Gyűrűszám</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>E-gyűrű száma</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Galambok...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Feltöltés engedélyezése</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Várakozás...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Kosarazáshoz nyomja: &lt;Indítás&gt;!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>A galamb már be van kosarazva!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Galamb kosarazása...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Érvénytelen galambszám!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>A galamb bekosarazva!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Kosarazás</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Az újrakosarazás le van tiltva!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Kinyomtatja most?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>A verseny le van zárva!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Versenygalambok</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Nyomtatás kész!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Nyomtatás....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Lista fejléce</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Lista sorai</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Lista vége</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>A verseny folyamatban van!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Kosarazás: válasszon versenyt</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Versenykód</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Fel. hely</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Feleresztés ideje</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Kos.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>A verseny le van zárva!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>Az egyesületi rendszer nincs hitelesítve!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Tenyésztő adatai</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Város:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Elérhetőség:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Szövetség:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Egyes. kód:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>Dúcszám:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Dúc koordinátái:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Galambok adatai</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Szín:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Év:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Fel. kód:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dát.:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Gyűrű</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-gyűrű</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> Erősítse meg az újbóli feltöltést!</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>Nincs csatlakoztatott egyesületi rendszer.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Időbeállítás</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>PC-kapcsolat</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Gyűrűpárosítás</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Kosarazás</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Galamblista</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Versenyek</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Leválasztás az egyesületről...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Csatlakozott az egyesületi rendszerhez.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Hitelesítés sikeres!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Csatlakozott a Quarvelo egyesületi rendszerhez.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Érintse oda a kulcsát
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Egyes galambok versenyben vannak!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Galambok jelölése</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>vers.:</translation>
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
        <translation>Jelölés</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Jelölés törlése</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Gyűrű</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Verseny</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Jel.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Válasszon galambot!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Csatlakozás ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Galamblista</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Gyűrű</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-gyűrű</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>szín:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>nem:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>év:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>frissítve:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Párosítás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Kosarazás törlése</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Erősítse meg a gyűrű leválasztását!</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Erősítse meg a galamb törlését!</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Erősítse meg a galamb kosarazásának törlését!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Gyűrűpárosítás</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Párosítás</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Gyűrű</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>E-gyűrű</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>szín:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>nem:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>év:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>frissítve:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Erősítse meg a gyűrű leválasztását!</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Nyomtatás kész!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Lista fejléce</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Lista sorai</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Lista vége</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Versenyek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Versenykód</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Fel. hely</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Feleresztés ideje</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Össz.</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Verseny adatai</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Versenykód:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Fel. hely:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Fel. idő:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>Egyesület:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Összes galamb:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Kosarazás:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Órabontás:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <translation>Órabontás</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lezárás</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Érkezett</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Hiányzó</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Érkezett:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Gyűrűszám</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Érkezési idő</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <translation>Erősítse meg a verseny órabontását!
Versenykód:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Erősítse meg a verseny törlését!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Erősítse meg a verseny lezárását!
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Dúc ideje:%1
Egyesület ideje:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Ismeretlen hiba!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Versenygalambok</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Nyomtatás kész!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Ismeretlen hiba!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>A GSM nem elérhető, a feltöltés sikertelen!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Feltöltés ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Feltöltve!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Gyűrűteszt</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>E-gyűrű száma:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Gyűrűszám:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>Várakozás a gyűrűre...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Ellenőrzés sikeres!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Telefonszám:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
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
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Adja meg a telefonszámot!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>A GSM nem elérhető!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMS elküldve!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>Gyári sz.:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Méter</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Időzóna:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Antennák adatai</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Rendszernapló</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Gyári szám</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>HIBA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>Mentve!</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Kalibrálás</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  Kijelző   </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  E-gyűrű  </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Naplók   </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializálás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> Erősítse meg a kalibrálást!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>A kalibrációs fájl nem törölhető!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Egyesületi rendszer ideje</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Másodperc</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>Egyesületi idő kézi beállítása</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Eszközidő szinkronizálása</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Érvénytelen dátum!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Idő beállítva!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Az idő nem olvasható ki!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Szinkronizálás sikeres!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Szinkronizálás...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullázás</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Érkezett</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Hiányzó</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Össz.:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Feleresztés:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Gyűrű</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Érkezés</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Edzés indítása</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Fel. hely</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilométer</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Méter</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Feleresztés ideje</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Év</translation>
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
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Másodperc</translation>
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
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mérföld</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Érvénytelen dátum!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Érvénytelen távolság!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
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
        <translation>Nincs tápellátás! 
Az eszköz leáll ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Ismeretlen hiba!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>Az OS-verzió nem egyezik!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Frissítve: </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>A szolgáltatások nem indultak el:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Az érkezések nem tárolhatók: %1 függőben.
Az időpontjukkal együtt megmaradnak, és
bekerülnek, amint az adatbázis írható lesz.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Felület bezárása</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>RF-szolgáltatás leállítása...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>GSM-szolgáltatás leállítása...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Galambszolgáltatás leállítása...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Hangszolgáltatás leállítása...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Kommunikációs szolgáltatás leállítása...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Leállítás...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Az érkezések nem tárolhatók: %1 függőben,
ebből %2 csak a memóriában: elvesznek,
ha az órát kikapcsolják.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>Az adatbázis nem használható:
%1
A gyűrűk olvasása és megőrzése folytatódik.
Vigye szervizbe az órát.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Tagadatok</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Galamblista</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Edzésadatok</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikáció</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Rendszerinfó</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Rendszerteszt</translation>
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
        <translation>                      QUARVELO - Gyürüpárosítási lista                       </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>Sz.|      Galamb       |Szín |E-gyürü |Sz.|      Galamb       |Szín |E-gyürü </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Tag aláírása:                Egyesület:           Óra ellenörizve:          </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Összesen: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                       QUARVELO  -  Kosarazási lista                       |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>Sz.|       Galamb       |E-gyürü |Nem |  Szín  | Dátum   Idö    | Jel.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>törölve!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Kosarazva: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|               QUARVELO  -  Folyamatban lévö verseny listája               |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                     QUARVELO  -  Verseny záró listája                     |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>ÖSSZES KOSARAZOTT: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>ÖSSZES ÉRKEZETT: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |    Érkezés    |   | Titkos szám </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>Sz.|      Galamb       |E-gyürü |Nem |Szín | Dátum Idö     |Jel| Ellenörzés  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>EGYESÜLET: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>ÓRASZÁM: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>NYOMTATVA: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>TAG: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>DÚCSZÁM: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEFON: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>CÍM: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>IDÖBEÁLLÍTÁS:   </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>TAG ÓRÁJA:      </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>ÓRABONTÁS:      </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERZIÓ:         </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>IDÖZÓNA:        UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>IDÖZÓNA:        UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>SZÖV. KÓD: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>VERSENYKÓD: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>OLVASÓ ID: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>KULCSKÓD: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>FELERESZTÉSI KÓD: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>FELERESZTÉS HELYE: </translation>
    </message>
    <message>
        <source> H  </source>
        <translation> T  </translation>
    </message>
    <message>
        <source> C  </source>
        <translation> H  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <translation>Összes tojó: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Összes hím: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>Egyévesek: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>Valamennyi benevezett galamb teljes körü oltást kapott paramyxovírus ellen,  </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>és a nevemen van nyilvántartva.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Tag aláírása:          Versenyzö:        Egyesület:      Óra ellenörizve:    </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Beolvasás...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Nem engedélyezett E-gyűrű!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>Ez az E-gyűrű már párosítva!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <translation>Párosításhoz nyomja: &lt;OK&gt;!</translation>
    </message>
</context>
</TS>

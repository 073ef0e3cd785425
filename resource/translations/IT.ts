<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Tocco %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan: errore CRC!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Salvataggio dei dati non riuscito!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Invio della comunicazione non riuscito!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>Errore nella creazione del database!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>Errore CRC nella risposta!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan: risposta con errore!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan: nessuna risposta!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan: tempo di risposta scaduto!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Numero colombaia mancante!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>Salvataggio del colombo non riuscito!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>Eliminazione del colombo non riuscita!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>Aggiornamento del colombo non riuscito!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>Il colombo non esiste!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Indice fuori limite!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Inserire la scheda SD!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Salvataggio sulla scheda SD non riuscito!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>File di conferma danneggiato!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Errore di formato nel file di conferma!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>Il file di conferma non corrisponde!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>File di conferma non trovato!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Tempo di attesa del semaforo scaduto!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPS non presente!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>Apertura del modulo GPS non riuscita!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM: errore di apertura della porta!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM terminato!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM: tempo di risposta scaduto!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM: risposta ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM: nessuna risposta OK!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM: errore nella risposta!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM: tempo di ricezione scaduto!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM: errore nella risposta:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM non presente!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM: tempo di lettura scaduto!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>Errore di protocollo HTTP!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>Errore di invio HTTP (POST)!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Errore di formato nella risposta!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>Invio del record non riuscito!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>Apertura della porta non riuscita!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Errore di scrittura dei dati!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Errore nei parametri del pacchetto!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Errore di formato del pacchetto!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nulla ricevuto!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>Errore nel byte iniziale (STB)!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Dati non ricevuti!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Errore di formato dei dati!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>Buffer di comunicazione esaurito!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>Porta RF non valida!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>Apertura della porta RF non riuscita!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Errore di formato del pacchetto di risposta!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Errore nella risposta!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Errore nella lunghezza della risposta!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Errore nell&apos;esecuzione del comando!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>Errore di lettura FDX!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>Errore di lettura ID64!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>Errore di attivazione HitagS!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>Errore di lettura pagina HitagS!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>Errore di scrittura pagina HitagS!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>Ricevuto comando Morlan errato!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>Comando Morlan errato!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Orologio non autorizzato dalla società!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan: errore sconosciuto!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>Impostazione del codice casuale non riuscita!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Stampa non riuscita! errore=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Lettura dell&apos;ora non riuscita!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Impostazione dell&apos;ora non riuscita!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS: errore nella risposta:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Aggiungi colombo</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>M/F:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Alcuni dati sono incompleti!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>Il colombo esiste già!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data non valida!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Aggiungi gara</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Cod. assoc.:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cod. soc.:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Cod. lancio:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>N. copie:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Pre-desig.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Ora di lancio</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Inserire il codice associazione!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Inserire il codice di lancio!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Inserire il luogo di lancio!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Inserire il codice società!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Ora di lancio della gara non valida!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>La gara esiste già!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Abbinamento</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N. anello elettronico:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Lettura in corso....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>Sistema società non collegato!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>Avviso SMS</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Invio dati</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <translation>Leggi la matricola a voce</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>Centro SMS</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connettore</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Gara&amp;Allenam.</translation>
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
        <translation>Tutti</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATI</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>DATI con stato</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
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
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <translation>Numero di telefono %1 non valido:
solo cifre, al massimo %2,
con un + facoltativo davanti.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>APN non valido:
solo lettere non accentate, cifre
e segni, senza virgolette doppie.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>APN non valido:
utente e password
al massimo %1 caratteri ciascuno.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>APN non valido:
al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Inizializzazione del sistema</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Abilita il pulsante Chiudi&amp;&amp;Invia</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Stampa su porta seriale</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Imposta l&apos;ora della società</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Ora GPS obbligatoria in società</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Mostra la differenza d&apos;ora</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Fuso orario modificabile</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Tasto accensione (senza effetto)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Vieta gli anelli non autorizzati</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Disattiva gli SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Abilita l&apos;invio cumulativo</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Abilita la pre-designazione</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>Modulo 4G</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Salva e riavvia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>Configurazione non salvata!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>pulisci</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>nascondi</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Colomb.:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Colombofilo:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Antenne:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Totale colombi:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>Coordinate GPS:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Ultimo arrivo</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Ora di arrivo:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cod. gara:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Cod. lancio</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Luogo lancio</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Ingabb.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivati</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Vai a designazione</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Allenam.</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Guaste</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Regolari</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Dati della gara</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cod. gara:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Ora lancio:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID società:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Totale colombi:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Ingabbio:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Invio ingab.: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Chiudi&amp;&amp;Invia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivati</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Non arrivati</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Arrivati:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Ora di arrivo</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Desig.:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>M/F:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cod. lancio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Confermare l&apos;eliminazione di questa gara!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM non in linea, invio non riuscito!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Confermare la chiusura e l&apos;invio di questa gara!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Colombi in gara</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Invio in corso ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Invio riuscito!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Errore sconosciuto!</translation>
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
        <translation>Toccare</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>Toccare qui!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Abbinamento</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N. anello elettronico:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Lettura in corso....</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Registro di sistema</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>Dati della gara</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cod. gara:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Luogo di lancio:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Data di lancio:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Ingabbio gara</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>Anello elettr.</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Colombi...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Consenti invio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Premere &lt;Avvia&gt; per ingabbiare!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>Colombo già ingabbiato!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Ingabbio del colombo...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Numero del colombo non valido!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>Colombo ingabbiato!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Ingabbio</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Il reingabbio non è consentito!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Stampare adesso?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>La gara è chiusa!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Colombi in gara</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Stampa riuscita!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Stampa in corso....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>La gara è in corso!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Scegli la gara da ingabbiare</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Cod. gara</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Luogo lancio</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Ora di lancio</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Ingabb.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>La gara è chiusa!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>Sistema società non autorizzato!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Dati colombofilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contatto:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Associazione:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cod. soc.:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>N. colombaia:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Coord. colombaia:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Dati del colombo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>M/F:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cod. lancio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anello el.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> Confermare il nuovo invio!</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>Nessun sistema società collegato.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Collega al PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Abbina anelli</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Ingabbio gara</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Gest. colombi</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Gestione gare</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Scollegamento dalla società...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Collegato al sistema società.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Autorizzazione riuscita!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Collegato al sistema società Quarvelo.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Presentare la chiave
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Ci sono colombi in gara!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Designazione colombi</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>gara:</translation>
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
        <translation>Designa</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Annulla desig.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Desig.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Selezionare un colombo!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Collegamento ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Elenco colombi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anello el.</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>colore:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>sesso:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>anno:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>ultima modifica:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Annulla ingabbio</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Confermare la rimozione dell&apos;anello elettronico!</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Confermare l&apos;eliminazione di questo colombo!</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Confermare l&apos;annullamento dell&apos;ingabbio!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Abbinamento anelli</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anello el.</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>colore:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>sesso:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>anno:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>ultima modifica:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Confermare la rimozione dell&apos;anello elettronico!</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Stampa riuscita!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Piè di pagina</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Elenco gare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Cod. gara</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Luogo lancio</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Ora di lancio</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Dati della gara</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cod. gara:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Loc. lancio:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Ora lancio:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID società:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Totale colombi:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Ingabbio:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivati</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Non arrivati</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Arrivati:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Ora di arrivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <translation>Confermare l&apos;apertura dell&apos;orologio!
Cod. gara:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Confermare l&apos;eliminazione di questa gara!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Confermare la chiusura di questa gara!
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Ora colombaia:%1
Ora società:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Colombi in gara</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Stampa riuscita!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM non in linea, invio non riuscito!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Invio in corso ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Invio riuscito!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Test anello</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N. anello elettronico:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>In attesa dell&apos;anello...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Lettura riuscita!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Inserire il numero di telefono:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Inserire il numero di telefono!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSM non in linea!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMS inviato!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>N. serie:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Iarda</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registro di sistema</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>Salvato!</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Calibra</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  LCD      </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  Anello el.    </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Registro     </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> Confermare la calibrazione!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>Impossibile eliminare il file di calibrazione!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Ora del sistema società</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>Imposta a mano l&apos;ora della società</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Sincronizza l&apos;ora del dispositivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data non valida!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Ora impostata!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Impossibile leggere l&apos;ora!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Sincronizzazione riuscita!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Sincronizzazione...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Allenamenti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivati</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Non arrivati</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Ora lancio:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Matricola</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Ora arrivo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Avvia allenamento</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Luogo lancio</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Chilometro</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Ora di lancio</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Iarde</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data non valida!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Distanza non valida!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Alimentazione scollegata! 
Spegnimento in corso ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>Versione del sistema operativo non compatibile!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Aggiornato a </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>I servizi non sono partiti:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Impossibile salvare gli arrivi: %1 in sospeso.
Sono conservati con i loro orari e
salvati appena il database sarà scrivibile.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Chiusura interfaccia</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>Arresto servizio RF...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>Arresto servizio GSM...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Arresto servizio colombi...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Arresto servizio audio...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Arresto servizio comunicazione...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Spegnimento...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Impossibile salvare gli arrivi: %1 in sospeso,
%2 solo in memoria: vanno persi
se l&apos;orologio viene spento.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>Il database non è utilizzabile:
%1
Gli anelli sono comunque letti e conservati.
Far controllare l&apos;orologio dall&apos;assistenza.</translation>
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
        <translation>Colombofilo</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Gest. colombi</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Allenamenti</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Test sistema</translation>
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
        <translation>                     QUARVELO - Elenco Abbinamento Anelli                    </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>N. |      Colombo      | Col.| An.el. |N. |      Colombo      | Col.| An.el. </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Firma socio:                 Società:             Orologio verificato:      </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Totale: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                        QUARVELO  -  Elenco Ingabbio                       |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>N. |      Colombo       | An.el. |M/F | Colore | Gior.   Ora    | Desig.     </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>eliminato!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Ingabbiati: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|                     QUARVELO  -  Elenco Gara in Corso                     |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                      QUARVELO  -  Elenco Finale Gara                      |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>TOTALE INGABBIATI: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>TOTALE ARRIVATI: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |     Arrivo    |   |  N. segreto </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>N. |      Colombo      | An.el. |M/F | Col.| Gior.  Ora    |Des|  Verificato </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>SOCIETÀ: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>OROLOGIO: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>STAMPATO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>SOCIO: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>COLOMB.: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEFONO: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>INDIRIZZO: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>ORA IMPOSTATA:  </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>OROLOGIO SOCIO: </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>APERTURA:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERSIONE:       </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>FUSO ORARIO:    UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>FUSO ORARIO:    UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>COD. ASSOC.: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>COD. GARA: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>ID INGABBIO: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>COD. CHIAVE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>COD. LANCIO: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>LUOGO LANCIO: </translation>
    </message>
    <message>
        <source> H  </source>
        <translation> F  </translation>
    </message>
    <message>
        <source> C  </source>
        <translation> M  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <translation>Femmine: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Maschi: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>Yearling: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>Tutti i colombi iscritti sono stati vaccinati contro il paramixovirus e sono </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>registrati a mio nome.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Firma socio:           Colombofilo:      Società:        Orologio verif.:    </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Anello el. non autorizzato!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>Anello el. già abbinato!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <translation>Premere &lt;OK&gt; per abbinare!</translation>
    </message>
</context>
</TS>

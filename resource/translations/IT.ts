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
        <extracomment>Button that closes the touch test and returns to the test menu (the usual OK button).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click %1</source>
        <extracomment>Touch test: shown after the fancier has tapped target %1, to tell that the tap was registered (as &quot;Touched: %1&quot;). Feedback after the tap, not an instruction to tap.</extracomment>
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
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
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
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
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
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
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
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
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
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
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
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>Numero di telefono %1 non valido:
solo cifre, al massimo %2,
con un + facoltativo davanti.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>APN non valido:
solo lettere non accentate, cifre
e segni, senza virgolette doppie.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>APN non valido:
utente e password
al massimo %1 caratteri ciascuno.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>APN non valido:
al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>Il modem si riavvia con il nuovo APN
entro %1 secondi.</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>Il modem userà il nuovo APN
quando si collega alla rete.</translation>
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
        <translation>Ingabbiati</translation>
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
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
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
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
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
        <translation>Ingabbiati</translation>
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
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Arrivato</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>Allenam.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>In gara</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>Ingabb.</translation>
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
        <extracomment>The message box&apos;s button that confirms the question or closes the message (the usual OK button).</extracomment>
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
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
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
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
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
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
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
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna works normally. A status word (as &quot;normal&quot; or &quot;in order&quot;), not the OK button.</extracomment>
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
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>Salvato!
La nuova lingua apparirà
al prossimo avvio dell&apos;orologio.</translation>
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
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>Invio Internet</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>Invio SMS</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>Ora impostata</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>Ingabbio</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>Anello rimosso</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>Gara eliminata</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>Parametri modif.</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>Avviso SMS</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>Invio ingabbio</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>Invio chiusura</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>Abbinamento</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>Sconosciuto</translation>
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
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Salvataggio degli arrivi: ne restano %1,
%2 solo in memoria: vanno persi
se l&apos;orologio viene spento.</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>Connettore: nessuna risposta sul Canale %1.
Controlla il canale in Comunicazione.</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>Il connettore (Canale %1) non risponde.
Controlla il cavo e che sia acceso.</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>Salvataggio degli arrivi</translation>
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
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the ring-assignment list (which electronic ring each pigeon wears). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters; centre the title with blanks.</extracomment>
        <translation>                     QUARVELO - Elenco Abbinamento Anelli                    </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the ring-assignment list, two pigeons to a line: number, ring number of the bird, colour, electronic ring. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |      Colombo      | Col.| An.el. |N. |      Colombo      | Col.| An.el. </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Ring-assignment list, the signature line: the signatures of the member, of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation> Firma socio:                 Società:             Orologio verificato:      </translation>
    </message>
    <message>
        <source>Total: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the ring-assignment list: label of the number of pigeons listed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Totale: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the basketing list of a race (the pigeons basketed, &quot;marked&quot;, for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                        QUARVELO  -  Elenco Ingabbio                       |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |      Colombo       | An.el. |M/F | Colore | Gior.   Ora    | Desig.     </translation>
    </message>
    <message>
        <source>deleted!</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).</extracomment>
        <translation>eliminato!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Ingabbiati: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed while the race is still running (the race&apos;s pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                     QUARVELO  -  Elenco Gara in Corso                     |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed after the clock-off (the race&apos;s final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                      QUARVELO  -  Elenco Finale Gara                      |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTALE INGABBIATI: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTALE ARRIVATI: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: the upper line of the column head, over the arrival time (&quot;Day Time&quot;) and over the check of the ring&apos;s secret numbers (&quot;Checked&quot;). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>   |                   |        |    |     |     Arrivo    |   |  N. segreto </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |      Colombo      | An.el. |M/F | Col.| Gior.  Ora    |Des|  Verificato </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.</extracomment>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the club&apos;s name; label and name share a field of 29 characters.</extracomment>
        <translation>SOCIETÀ: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of this clock&apos;s 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>OROLOGIO: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock&apos;s number before it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>STAMPATO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s (member&apos;s) name; label and name share a field of 29 characters.</extracomment>
        <translation>SOCIO: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.</extracomment>
        <translation>COLOMB.: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.</extracomment>
        <translation>TELEFONO: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s address; the rest of the line.</extracomment>
        <translation>INDIRIZZO: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the club system&apos;s basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>ORA IMPOSTATA:  </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of this clock&apos;s own time beside the club system&apos;s time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>OROLOGIO SOCIO: </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the club system&apos;s time at the clock-off after the race (the club strikes the clock; the race detail screen&apos;s &quot;Arrive&quot; button). Not a pigeon&apos;s arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>APERTURA:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the program&apos;s version. Keep the 16 characters (pad with blanks).</extracomment>
        <translation>VERSIONE:       </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone west of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC-&quot; at the end.</extracomment>
        <translation>FUSO ORARIO:    UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone east of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC+&quot; at the end.</extracomment>
        <translation>FUSO ORARIO:    UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race&apos;s association code; label and code share a field of 39 characters.</extracomment>
        <translation>COD. ASSOC.: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race code; label and code share a field of 39 characters.</extracomment>
        <translation>COD. GARA: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the number of the club&apos;s basketing reader (a device, not a person); label and number share a field of 39 characters.</extracomment>
        <translation>ID INGABBIO: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the basketing&apos;s key code; label and code share a field of 39 characters.</extracomment>
        <translation>COD. CHIAVE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.</extracomment>
        <translation>COD. LANCIO: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.</extracomment>
        <translation>LUOGO LANCIO: </translation>
    </message>
    <message>
        <source> H  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a hen. Keep the 4 characters.</extracomment>
        <translation> F  </translation>
    </message>
    <message>
        <source> C  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a cock. Keep the 4 characters.</extracomment>
        <translation> M  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of hens; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Femmine: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Maschi: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line&apos;s last field; label and number (up to 5 digits) share the 17 characters that the line&apos;s 77 columns leave it, so the label may take at most 12.</extracomment>
        <translation>Yearling: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, first line; it goes on in &quot;registered in my name.&quot;. Keep the 77 characters (pad with blanks).</extracomment>
        <translation>Tutti i colombi iscritti sono stati vaccinati contro il paramixovirus e sono </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, second line, after &quot;All entered pigeons have been fully vaccinated against Paramyxovirus and are&quot;. At most 77 characters.</extracomment>
        <translation>registrati a mio nome.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation>Firma socio:           Colombofilo:      Società:        Orologio verif.:    </translation>
    </message>
    <message>
        <source>   |                    |        |    |        |    Marked      |            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: the upper line of the column head, over the basketing day and time (&quot;Day Time&quot;): when the pigeon was basketed (&quot;marked&quot;). Keep the 77 characters with every &quot;|&quot; in its column; the word has the 16 characters between its bars.</extracomment>
        <translation>   |                    |        |    |        |    Ingabbio    |            </translation>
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
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>Premere &lt;OK&gt; per abbinare!</translation>
    </message>
</context>
</TS>

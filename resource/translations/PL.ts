<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) on the screens and on the printed lists: keep every field and the 19 characters, the printed columns rely on its width.</extracomment>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <extracomment>Day and time pattern (Qt&apos;s date format) of a pigeon&apos;s line on the printed lists and of the training list: keep every field and the 14 characters, the printed columns rely on its width.</extracomment>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) printed in the head of the ring-assignment list: keep every field and the 16 characters.</extracomment>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>Samica</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Samiec</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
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
        <translation>Dotyk %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan: błąd CRC!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Zapis do bazy danych nie powiódł się!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Błąd wysyłania komunikacji!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>błąd tworzenia bazy danych!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>Błąd CRC odpowiedzi!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan: błędna odpowiedź!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan: brak odpowiedzi!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan: przekroczono czas odpowiedzi!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Brak numeru gołębnika!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>Nie udało się zapisać gołębia!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>Nie udało się usunąć gołębia!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>Nie udało się zaktualizować gołębia!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>Gołąb nie istnieje!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Indeks poza zakresem!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Włóż kartę SD!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Zapis na kartę SD nie powiódł się!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>Plik potwierdzenia jest uszkodzony!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Błędny format pliku potwierdzenia!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>Plik potwierdzenia jest niezgodny!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>Nie znaleziono pliku potwierdzenia!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Przekroczono czas semafora!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>Brak modułu GPS!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>Nie udało się otworzyć modułu GPS!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM: błąd otwarcia portu!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM zakończony!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM: przekroczono czas odpowiedzi!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM: odpowiedź ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM: brak odpowiedzi OK!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM: błędna odpowiedź!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM: przekroczono czas odbioru!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM: błędna odpowiedź:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>Brak modułu GSM!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM: przekroczono czas odczytu bajtu!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>Błąd protokołu HTTP!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>Błąd HTTP POST!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Błędny format odpowiedzi!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>Nie udało się wysłać rekordu!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>Nie udało się otworzyć portu!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Błąd zapisu danych!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Błędne parametry pakietu!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Błędny format pakietu!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nic nie odebrano!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>Błąd STB!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Nie odebrano danych!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Błędny format danych!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>Przepełnienie bufora komunikacji!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>Nieprawidłowy port RF!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>Nie udało się otworzyć portu RF!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Błędny format pakietu odpowiedzi!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Błędna odpowiedź!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Błędna długość odpowiedzi!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Błąd wykonania polecenia!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>błąd odczytu FDX!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>błąd odczytu ID64!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>błąd aktywacji HitagS!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>błąd odczytu strony HitagS!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>błąd zapisu strony HitagS!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>odebrano błędne polecenie Morlan!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>błędne polecenie Morlan!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Zegar nieautoryzowany w oddziale!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan: nieznany błąd!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>Nie udało się ustawić liczby losowej!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Błąd drukowania! błąd=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Nie udało się odczytać czasu!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Nie udało się ustawić czasu!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS: błędna odpowiedź:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Dodaj gołębia</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>Nr obrączki:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Nie wszystkie dane są uzupełnione!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>Gołąb już istnieje!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Nieprawidłowa data!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Dodaj lot</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
        <translation>Kod związku:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Kod oddz.:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Kod odlotu:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>Liczba kopii:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Typowanie</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Czas odlotu</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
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
        <translation>Godzina</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Wpisz kod związku!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Wpisz kod odlotu!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Wpisz miejsce odlotu!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Wpisz kod oddziału!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Błędny czas odlotu!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>Lot już istnieje!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Przypisanie</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Nr obrączki:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nr chipa:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Skanowanie....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>System oddziału nie jest podłączony!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>Powiad. SMS</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
        <translation>Odczytuj głosowo nr obrączki</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>Centrum SMS</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Złącze</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Lot&amp;Trening</translation>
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
        <translation>Każdy</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DANE</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>DANE ze statusem</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanał 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanał 2</translation>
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
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>Nieprawidłowy numer telefonu %1:
tylko cyfry, najwyżej %2,
na początku może być +.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>Nieprawidłowy APN:
tylko litery bez polskich znaków,
cyfry i symbole, bez cudzysłowów.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>Nieprawidłowy APN:
użytkownik i hasło
najwyżej po %1 znaki.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>Nieprawidłowy APN:
najwyżej %1 znaki.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>Modem uruchomi się ponownie z nowym APN
w ciągu %1 sekund.</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>Modem użyje nowego APN
przy połączeniu z siecią.</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Inicjalizacja systemu</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Przycisk Stop&amp;&amp;Wyślij</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Druk przez port szeregowy</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Ustawianie czasu oddziału</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Wymagaj czasu GPS oddziału</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Różnica czasu przy koszowaniu</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Zmiana strefy czasowej</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Przycisk zasilania (bez efektu)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Blokuj nieautoryz. obrączki</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Wyłącz SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Wysyłanie zbiorcze</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Typowanie wstępne</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>Moduł 4G</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Zapisz+restart</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>Konfiguracja nie została zapisana!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>ukryj</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Gołębnik:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Hodowca:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Anteny:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Liczba gołębi:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>Pozycja GPS:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Ostatni przylot gołębia</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Nr obrączki:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Przylot:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kod lotu:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Kod odlotu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Miejsce odlotu</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Zakosz.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Przyloty</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Do treningu</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Do typowania</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Niesprawne</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Sprawne</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Informacje o locie</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kod lotu:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Czas odlotu:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID oddziału:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Gołębi razem:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Kosz.:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Wysł. kosz.: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Otwarcie:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Stop&amp;&amp;Wyślij</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Przyleciały</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Brakujące</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Przyleciało:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Czas przylotu</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Typow.:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Kod odlotu:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Czy na pewno usunąć ten lot?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM offline, wysyłanie nie powiodło się!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Czy na pewno zakończyć i wysłać ten lot?</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Gołębie w locie</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Wysyłanie ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Wysłano!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Nieznany błąd!</translation>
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
        <translation>Dotknij</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>Dotknij tutaj!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Przypisanie</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Nr obrączki:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nr chipa:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Skanowanie....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Dziennik systemu</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>Informacje o locie</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kod lotu:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Miejsce odlotu:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Data odlotu:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Koszowanie</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>Nr chipa</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Gołębie...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Włącz wysyłanie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Oczekiwanie...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Naciśnij &lt;Start&gt;, aby koszować!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>Gołąb już zakoszowany!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Koszowanie gołębia...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Nieprawidłowy numer gołębia!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>Gołąb zakoszowany!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Koszowanie</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Ponowne koszowanie jest zablokowane!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Drukować teraz?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Lot jest zakończony!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Gołębie w locie</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Wydrukowano!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Drukowanie....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Nagłówek raportu</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Pozycja raportu</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Stopka raportu</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>Lot w toku!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Wybierz lot do koszowania</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Kod lotu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Miejsce odl.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Czas odlotu</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Zakosz.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>Lot jest zakończony!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>System oddziału nie jest autoryzowany!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Dane hodowcy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Związek:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Kod oddz.:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>Nr gołębnika:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Poł. gołębnika:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Dane gołębia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Kod odlotu:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> Czy na pewno wysłać ponownie?</translation>
    </message>
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Wysł.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Wrócił</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>W locie</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>Zakosz.</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s button that confirms the question or closes the message (the usual OK button).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>Brak połączenia z systemem oddziału.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Połącz z PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Przypisz chipy</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Koszowanie</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Lista gołębi</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Lista lotów</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Rozłączanie z oddziałem...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Połączono z systemem oddziału.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Autoryzacja pomyślna!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Połączono z systemem oddziału Quarvelo.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Zaloguj się swoim kluczem
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Niektóre gołębie są w locie!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Typowanie gołębi</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>lot:</translation>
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
        <translation>Typuj</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Usuń typ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Typow.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Wybierz gołębia!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Lista gołębi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>kolor:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>płeć:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>rok:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Cofnij koszowanie</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Odłącz chip</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Czy na pewno odłączyć chip od tego gołębia?</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Czy na pewno usunąć tego gołębia?</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Czy na pewno cofnąć koszowanie tego gołębia?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Przypisanie chipów</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Odłącz chip</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>kolor:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>płeć:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>rok:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>ostatnia zmiana:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Czy na pewno odłączyć chip od tego gołębia?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Wydrukowano!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Nagłówek raportu</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Pozycja raportu</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Stopka raportu</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Lista lotów</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Kod lotu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Miejsce odl.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Czas odlotu</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Informacje o locie</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Kod lotu:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Miejsce odl.:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Czas odlotu:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID oddziału:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Gołębi razem:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Czas kosz.:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Otwarcie:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
        <translation>Otwarcie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Przyleciały</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Brakujące</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Przyleciało:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Czas przylotu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
        <translation>Otworzyć zegar dla tego lotu?
Kod lotu:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Czy na pewno usunąć ten lot?</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Czy na pewno zakończyć ten lot?
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Czas gołębnika:%1
Czas oddziału:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Gołębie w locie</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Wydrukowano!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM offline, wysyłanie nie powiodło się!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Wysyłanie ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Wysłano!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Test chipa</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nr chipa:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>Nr obrączki:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>Oczekiwanie na chip...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Sprawdzono pomyślnie!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Wpisz numer telefonu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Wpisz numer telefonu!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSM nie jest online!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMS wysłany!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>Nr ser.:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Jard</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Strefa czas.:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Informacje o antenach</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Dziennik systemu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>BŁĄD</translation>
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
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>Zapisano!
Nowy język pojawi się po
ponownym uruchomieniu zegara.</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Kalibracja</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  Ekran    </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  Chip     </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Dziennik </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> Czy na pewno kalibrować?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>Nie można usunąć pliku kalibracji!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Czas systemu oddziału</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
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
        <translation>Ustaw ręcznie czas oddziału</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Synchronizuj czas urządzenia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Nieprawidłowa data!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Czas ustawiony!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Nie można odczytać czasu!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Synchronizacja zakończona!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synchronizacja...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Przyleciały</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Brakujące</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Czas odlotu:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nr obrączki</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Czas przylotu</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Start treningu</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Miejsce odlotu</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Odległość:</translation>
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
        <translation>Czas odlotu</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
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
        <translation>Godzina</translation>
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
        <translation>Mile</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Jardy</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Nieprawidłowa data!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Nieprawidłowa odległość!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>Przylot</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>Wysyłka online</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>Wysyłka SMS</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>Włączenie</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>Ustawienie czasu</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>Koszowanie</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>Odłączenie chipa</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>Usunięcie lotu</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>Zmiana ustawień</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>Powiad. SMS</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>Wyłączenie</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>Wysyłka koszow.</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>Wysyłka zamkn.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>Przypisanie chipa</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>Nieznany</translation>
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
        <translation>Odłączono zasilanie! 
Urządzenie wyłącza się ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>Niezgodna wersja systemu!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Zaktualizowano do </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>Usługi nie uruchomiły się:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Nie można zapisać przylotów (oczekujące: %1).
Są zachowane wraz z czasami i zostaną
zapisane, gdy zapis do bazy będzie możliwy.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Zamykanie ekranów</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>Zatrzymywanie usługi RF...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>Zatrzymywanie usługi GSM...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Zatrzymywanie usługi gołębi...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Zatrzymywanie usługi dźwięku...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Zatrzymywanie usługi komunikacji...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Wyłączanie...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Nie można zapisać przylotów (oczekujące: %1),
%2 z nich tylko w pamięci: przepadną
po wyłączeniu zegara.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>Nie można użyć bazy danych:
%1
Obrączki są nadal odczytywane i zachowywane.
Oddaj zegar do serwisu.</translation>
    </message>
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Trwa zapis przylotów (pozostało: %1),
%2 z nich tylko w pamięci: przepadną
po wyłączeniu zegara.</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>Złącze: brak odpowiedzi na kanale %1.
Sprawdź kanał w menu Komunikacja.</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>Złącze (Kanał %1) nie odpowiada.
Sprawdź kabel i czy jest włączone.</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>Zapis przylotów</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Dane hodowcy</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Lista gołębi</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Treningi</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>O urządzeniu</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Test systemu</translation>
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
        <translation>                    QUARVELO - Lista przypisanych chipów                     </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the ring-assignment list, two pigeons to a line: number, ring number of the bird, colour, electronic ring. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nr |       Golab       |Kolor|  Chip  |Nr |       Golab       |Kolor|  Chip  </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Ring-assignment list, the signature line: the signatures of the member, of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation> Podpis czlonka:              Oddzial:             Zegar sprawdzil:          </translation>
    </message>
    <message>
        <source>Total: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the ring-assignment list: label of the number of pigeons listed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Razem: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the basketing list of a race (the pigeons basketed, &quot;marked&quot;, for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                       QUARVELO  -  Lista koszowania                       |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nr |       Golab        |  Chip  |Plec| Kolor  | Dzien   Czas   | Typ        </translation>
    </message>
    <message>
        <source>deleted!</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).</extracomment>
        <translation>usuniety!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Zakoszowano: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed while the race is still running (the race&apos;s pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                      QUARVELO  -  Lista lotu w toku                       |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed after the clock-off (the race&apos;s final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                      QUARVELO  -  Lista koncowa lotu                      |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>ZAKOSZOWANO: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>PRZYLECIALO: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: the upper line of the column head, over the arrival time (&quot;Day Time&quot;) and over the check of the ring&apos;s secret numbers (&quot;Checked&quot;). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>   |                   |        |    |     |    Przylot    |   |  Nr tajny   </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nr |       Golab       |  Chip  |Plec|Kolor| Dzien  Czas   |Typ| Sprawdzenie </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.</extracomment>
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the club&apos;s name; label and name share a field of 29 characters.</extracomment>
        <translation>ODDZIAL: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of this clock&apos;s 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>ZEGAR NR: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock&apos;s number before it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>WYDRUK: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s (member&apos;s) name; label and name share a field of 29 characters.</extracomment>
        <translation>HODOWCA: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.</extracomment>
        <translation>GOLEBN.: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.</extracomment>
        <translation>TELEFON: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s address; the rest of the line.</extracomment>
        <translation>ADRES: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the club system&apos;s basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>KOSZOWANIE:     </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of this clock&apos;s own time beside the club system&apos;s time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>ZEGAR HODOWCY:  </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the club system&apos;s time at the clock-off after the race (the club strikes the clock; the race detail screen&apos;s &quot;Arrive&quot; button). Not a pigeon&apos;s arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>OTWARCIE:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the program&apos;s version. Keep the 16 characters (pad with blanks).</extracomment>
        <translation>WERSJA:         </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone west of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC-&quot; at the end.</extracomment>
        <translation>STREFA CZAS.:   UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone east of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC+&quot; at the end.</extracomment>
        <translation>STREFA CZAS.:   UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race&apos;s association code; label and code share a field of 39 characters.</extracomment>
        <translation>KOD ZWIAZKU: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race code; label and code share a field of 39 characters.</extracomment>
        <translation>KOD LOTU: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the number of the club&apos;s basketing reader (a device, not a person); label and number share a field of 39 characters.</extracomment>
        <translation>ID CZYTNIKA: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the basketing&apos;s key code; label and code share a field of 39 characters.</extracomment>
        <translation>KOD KLUCZA: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.</extracomment>
        <translation>KOD ODLOTU: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.</extracomment>
        <translation>MIEJSCE ODLOTU: </translation>
    </message>
    <message>
        <source> H  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a hen. Keep the 4 characters.</extracomment>
        <translation> Sa </translation>
    </message>
    <message>
        <source> C  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a cock. Keep the 4 characters.</extracomment>
        <translation> Sc </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of hens; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Razem samic: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Razem samców: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line&apos;s last field; label and number (up to 5 digits) share the 17 characters that the line&apos;s 77 columns leave it, so the label may take at most 12.</extracomment>
        <translation>Roczniaki: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, first line; it goes on in &quot;registered in my name.&quot;. Keep the 77 characters (pad with blanks).</extracomment>
        <translation>Wszystkie zgloszone golebie sa zaszczepione przeciw paramyksowirozie i sa </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, second line, after &quot;All entered pigeons have been fully vaccinated against Paramyxovirus and are&quot;. At most 77 characters.</extracomment>
        <translation>zarejestrowane na moje nazwisko.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation>Podpis czlonka:        Hodowca:          Oddzial:        Zegar sprawdzil:    </translation>
    </message>
    <message>
        <source>   |                    |        |    |        |    Marked      |            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: the upper line of the column head, over the basketing day and time (&quot;Day Time&quot;): when the pigeon was basketed (&quot;marked&quot;). Keep the 77 characters with every &quot;|&quot; in its column; the word has the 16 characters between its bars.</extracomment>
        <translation>   |                    |        |    |        |   Koszowanie   |            </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Skanowanie...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Nieautoryzowany chip!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>Ten chip jest już przypisany!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>Naciśnij &lt;OK&gt;, aby przypisać!</translation>
    </message>
</context>
</TS>

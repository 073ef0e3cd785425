<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Clic %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>¡Morlan: error de CRC!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>¡Error al guardar en la base de datos!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>¡Error al enviar la comunicación!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>¡Error al crear la base de datos!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>¡Error de CRC en la respuesta!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>¡Morlan: respuesta errónea!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>¡Morlan: sin respuesta!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>¡Morlan: respuesta fuera de tiempo!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>¡Falta el número de palomar!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>¡Error al guardar la paloma!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>¡Error al borrar la paloma!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>¡Error al actualizar la paloma!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>¡La paloma no existe!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>¡Índice fuera de rango!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>¡Inserte una tarjeta SD!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>¡Error al guardar en la tarjeta SD!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>¡Archivo de confirmación dañado!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>¡Formato erróneo del archivo de confirmación!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>¡El archivo de confirmación no coincide!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>¡Archivo de confirmación no encontrado!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>¡Tiempo de semáforo agotado!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>¡No hay GPS!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>¡Error al abrir el módulo GPS!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>¡GSM: error al abrir el puerto!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>¡GSM finalizado!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>¡GSM: tiempo de respuesta agotado!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>¡GSM: respuesta ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>¡GSM: sin respuesta OK!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>¡GSM: respuesta errónea!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>¡GSM: tiempo de recepción agotado!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM: respuesta errónea:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>¡No hay GSM!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>¡GSM: tiempo de lectura de byte agotado!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>¡Error de protocolo HTTP!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>¡Error de HTTP POST!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>¡Formato de respuesta erróneo!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>¡Error al enviar el registro!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>¡Error al abrir el puerto!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>¡Error al escribir datos!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>¡Parámetros de paquete erróneos!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>¡Formato de paquete erróneo!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>¡No se recibió nada!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>¡Error STB!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>¡Datos no recibidos!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>¡Formato de datos erróneo!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>¡Desbordamiento del búfer de comunicación!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>¡Puerto RF no válido!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>¡Error al abrir el puerto RF!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>¡Formato erróneo del paquete de respuesta!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>¡Respuesta errónea!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>¡Longitud de respuesta errónea!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>¡Error al ejecutar el comando!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>¡Error de lectura FDX!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>¡Error de lectura ID64!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>¡Error de activación HitagS!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>¡Error de lectura de página HitagS!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>¡Error de escritura de página HitagS!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>¡Comando Morlan erróneo recibido!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>¡Comando Morlan erróneo!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>¡Reloj no autorizado por el club!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>¡Morlan: error desconocido!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>¡Error al fijar el número aleatorio!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>¡Error de impresión! error=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>¡Error al leer la hora!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>¡Error al ajustar la hora!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS: respuesta errónea:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Añadir paloma</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>Nº anilla:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>¡Faltan datos por completar!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>¡La paloma ya existe!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>¡Fecha no válida!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Añadir concurso</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
        <translation>Cód. feder.:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cód. club:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Cód. suelta:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>Nº copias:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de suelta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>¡Introduzca el código de federación!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>¡Introduzca el código de suelta!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>¡Introduzca el lugar de suelta!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>¡Introduzca el código de club!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>¡Hora de suelta errónea!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>¡El concurso ya existe!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Nº de anilla:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nº de chip:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Leyendo....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>¡Sistema de club no conectado!</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>Aviso SMS</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Envío datos</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
        <translation>Anunciar nº de anilla</translation>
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
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Conector</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Nº de teléfono</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Concurso&amp;Entr.</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATOS</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>DATOS con estado</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter size</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>Número de teléfono %1 no válido:
solo cifras, %2 como máximo,
con un + opcional delante.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>APN no válido:
solo letras sin acentos ni ñ, cifras
y signos, sin comillas dobles.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>APN no válido:
usuario y contraseña
de %1 caracteres como máximo cada uno.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>APN no válido:
%1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>El módem se reinicia con el nuevo APN
en menos de %1 segundos.</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>El módem usará el nuevo APN
al conectarse a la red.</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Inicialización del sistema</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Botón Cierre&amp;&amp;Envío</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Impresión por puerto serie</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Ajuste de hora del club</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Control GPS obligatorio (club)</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Diferencia horaria al encestar</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Elegir zona horaria</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Botón de encendido (sin efecto)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Rechazar anillas no autorizadas</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Desactivar SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Envío por lotes</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Designación previa</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>Módulo 4G</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Guardar/reinic.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>¡Configuración no guardada!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>ocultar</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Palomar:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Colombófilo:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Antenas:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Total de palomas:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>Posición GPS:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Última llegada</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>Nº anilla:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Llegada:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cód. conc.:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Cód. suelta</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lugar de suelta</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Encest.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entreno</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Avería</translation>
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
        <translation>Datos del concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cód. conc.:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Suelta:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID club:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total palomas:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Enc.:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Envío enc.: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Cierre&amp;&amp;Envío</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Sin llegar</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Llegadas:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Hora llegada</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>Des.:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cód. suelta:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> ¿Seguro que desea borrar este concurso?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM sin conexión, ¡error de envío!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> ¿Seguro que desea cerrar y enviar este concurso?</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Palomas del concurso</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Enviando ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>¡Error desconocido!</translation>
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
        <translation>Toque</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>¡Toque aquí!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>Nº de anilla:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nº de chip:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>Leyendo....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Registro del sistema</translation>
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
        <translation>Nº</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Datos del concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cód. conc.:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Lugar de suelta:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Fecha de suelta:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Enceste</translation>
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
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>Nº de chip</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Palomas...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Activar envío</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>¡Pulse &lt;Iniciar&gt; para encestar!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>¡Paloma ya encestada!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>Encestando paloma...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>¡Número de anilla no válido!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>¡Paloma encestada!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Enceste</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>¡No se puede volver a encestar!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>¿Imprimir ahora?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>¡El concurso está cerrado!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Palomas del concurso</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>¡Impreso!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>Imprimiendo....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Cabecera de la lista</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Línea de la lista</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Pie de la lista</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>¡Concurso en curso!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Elegir concurso para encestar</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Cód. concurso</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lug. suelta</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de suelta</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Encest.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>¡El concurso está cerrado!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>¡Sistema de club no autorizado!</translation>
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
        <translation>Datos del colombófilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Federación:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cód. club:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>Nº palomar:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Posición palomar:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Datos de la paloma</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cód. suelta:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> ¿Seguro que desea reenviar?</translation>
    </message>
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Llegó</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>Entreno</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>Volando</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>Encest.</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s button that confirms the question or closes the message (the usual OK button).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>No hay sistema de club conectado.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ajustar hora</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Conectar a PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Asignar chips</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Enceste</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Palomas</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Concursos</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>Desconectando del club...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Conectado al sistema de club.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>¡Autorización correcta!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Conectado al sistema de club Quarvelo.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Identifíquese con su llave
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>¡Hay palomas en concurso!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Designación de palomas</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>conc.:</translation>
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
        <translation>Designar</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>Quitar designación</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Des.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>¡Seleccione una paloma!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Lista de palomas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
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
        <translation>sexo:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>año:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>última modif.:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Anular enceste</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Desasignar</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>¿Seguro que desea desasignar el chip de esta paloma?</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>¿Seguro que desea borrar esta paloma?</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>¿Anular el enceste de esta paloma?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>Asignar chips</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Desasignar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Chip</translation>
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
        <translation>sexo:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>año:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>última modif.:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>¿Seguro que desea desasignar el chip de esta paloma?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>¡Impreso!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Cabecera de la lista</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Línea de la lista</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Pie de la lista</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>Concursos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Cód. concurso</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lug. suelta</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de suelta</translation>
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
        <translation>Datos del concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Cód. conc.:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Lug. suelta:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Suelta:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID club:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total palomas:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Enceste:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
        <translation>Abrir reloj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Sin llegar</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Llegadas:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Hora llegada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
        <translation>¿Abrir el reloj para este concurso?
Cód. concurso:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> ¿Seguro que desea borrar este concurso?</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> ¿Seguro que desea finalizar este concurso?
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Hora palomar:%1
Hora club:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Palomas del concurso</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>¡Impreso!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM sin conexión, ¡error de envío!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>Enviando ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>¡Enviado!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Prueba de chip</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>Nº de chip:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>Nº anilla:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>Esperando chip...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>¡Comprobación correcta!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Introduzca nº de teléfono:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>¡Introduzca un nº de teléfono!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>¡GSM sin conexión!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>¡SMS enviado!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Información del equipo</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>Nº serie:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yarda</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Zona hor.:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Información de antenas</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registro del sistema</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Nº de serie</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>¡Guardado!
El nuevo idioma se mostrará
al volver a arrancar el reloj.</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  Calibrar</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  Pantalla </translation>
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
        <translation>  Registro </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> ¿Seguro que desea calibrar?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>¡No se puede borrar el archivo de calibración!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Hora del sistema de club</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>Ajustar a mano la hora del club</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Sincronizar hora del equipo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>¡Fecha no válida!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>¡Hora ajustada!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>¡No se puede leer la hora!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>¡Sincronización correcta!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Sincronizando...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Sin llegar</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Suelta:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>Nº de anilla</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Hora de llegada</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Iniciar entrenamiento</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Lugar de suelta</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilómetro</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de suelta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>¡Fecha no válida!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>¡Distancia no válida!</translation>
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
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>Envío Internet</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>Envío SMS</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>Ajuste de hora</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>Enceste</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>Desasignación</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>Conc. borrado</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>Ajustes camb.</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>Aviso SMS</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>Envío enceste</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>Envío cierre</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>Desconocido</translation>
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
        <translation>¡Alimentación desconectada! 
El equipo se está apagando ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>¡Versión del sistema incompatible!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Actualizado a </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>Los servicios no arrancaron:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>No se pueden guardar llegadas: %1 en espera.
Se conservan con sus horas y se
guardarán cuando la base de datos lo permita.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>Cerrando pantallas</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>Parando servicio RF...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>Parando servicio GSM...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>Parando servicio de palomas...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>Parando servicio de sonido...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>Parando servicio de comunicación...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Apagando...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>No se pueden guardar llegadas: %1 en espera,
%2 solo en memoria: se pierden
si se apaga el reloj.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>No se puede usar la base de datos:
%1
Las anillas se siguen leyendo y reteniendo.
Lleve el reloj al servicio técnico.</translation>
    </message>
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Guardando llegadas: quedan %1,
%2 solo en memoria: se pierden
si se apaga el reloj.</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>Conector: sin respuesta en el Canal %1.
Revise su canal en Comunicación.</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>El conector (Canal %1) no responde.
Revise el cable y que esté encendido.</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>Guardando llegadas</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Colombófilo</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Palomas</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Entrenamientos</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Gestión club</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info del equipo</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Prueba sistema</translation>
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
        <translation>                     QUARVELO - Lista de chips asignados                     </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the ring-assignment list, two pigeons to a line: number, ring number of the bird, colour, electronic ring. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nº |      Paloma       |Color|  Chip  |Nº |      Paloma       |Color|  Chip  </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Ring-assignment list, the signature line: the signatures of the member, of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation> Firma del socio:             Club:                Reloj revisado:           </translation>
    </message>
    <message>
        <source>Total: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the ring-assignment list: label of the number of pigeons listed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the basketing list of a race (the pigeons basketed, &quot;marked&quot;, for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                       QUARVELO  -  Lista de enceste                       |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nº |       Paloma       |  Chip  |Sexo| Color  | Día     Hora   | Des.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).</extracomment>
        <translation>¡Borrada!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Encestadas: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed while the race is still running (the race&apos;s pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                  QUARVELO  -  Lista de concurso en curso                  |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed after the clock-off (the race&apos;s final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                   QUARVELO  -  Lista final del concurso                   |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL ENCESTADAS: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL LLEGADAS: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: the upper line of the column head, over the arrival time (&quot;Day Time&quot;) and over the check of the ring&apos;s secret numbers (&quot;Checked&quot;). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>   |                   |        |    |     |    Llegada    |   | Nº secreto  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>Nº |      Paloma       |  Chip  |Sexo|Color| Día    Hora   |Des| Comprobado  </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.</extracomment>
        <translation>No OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the club&apos;s name; label and name share a field of 29 characters.</extracomment>
        <translation>CLUB: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of this clock&apos;s 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>Nº RELOJ: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock&apos;s number before it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>IMPRESO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s (member&apos;s) name; label and name share a field of 29 characters.</extracomment>
        <translation>SOCIO: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.</extracomment>
        <translation>PALOMAR: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.</extracomment>
        <translation>TELÉFONO: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s address; the rest of the line.</extracomment>
        <translation>DIRECCIÓN: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the club system&apos;s basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>ENCESTE:        </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of this clock&apos;s own time beside the club system&apos;s time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>RELOJ SOCIO:    </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the club system&apos;s time at the clock-off after the race (the club strikes the clock; the race detail screen&apos;s &quot;Arrive&quot; button). Not a pigeon&apos;s arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>APERTURA:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the program&apos;s version. Keep the 16 characters (pad with blanks).</extracomment>
        <translation>VERSIÓN:        </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone west of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC-&quot; at the end.</extracomment>
        <translation>ZONA HORARIA:   UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone east of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC+&quot; at the end.</extracomment>
        <translation>ZONA HORARIA:   UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race&apos;s association code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. FEDER.: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. CONC.: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the number of the club&apos;s basketing reader (a device, not a person); label and number share a field of 39 characters.</extracomment>
        <translation>ID ENCESTE: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the basketing&apos;s key code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. LLAVE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. SUELTA: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.</extracomment>
        <translation>LUGAR SUELTA: </translation>
    </message>
    <message>
        <source> H  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a hen. Keep the 4 characters.</extracomment>
        <translation> H  </translation>
    </message>
    <message>
        <source> C  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Printed lists, the sex column: the mark of a cock. Keep the 4 characters.</extracomment>
        <translation> M  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of hens; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Hembras: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Machos: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line&apos;s last field; label and number (up to 5 digits) share the 17 characters that the line&apos;s 77 columns leave it, so the label may take at most 12.</extracomment>
        <translation>Yearlings: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, first line; it goes on in &quot;registered in my name.&quot;. Keep the 77 characters (pad with blanks).</extracomment>
        <translation>Todas las palomas inscritas están vacunadas contra paramixovirus y están </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, second line, after &quot;All entered pigeons have been fully vaccinated against Paramyxovirus and are&quot;. At most 77 characters.</extracomment>
        <translation>registradas a mi nombre.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation>Firma del socio:       Colombófilo:      Club:           Reloj revisado:     </translation>
    </message>
    <message>
        <source>   |                    |        |    |        |    Marked      |            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: the upper line of the column head, over the basketing day and time (&quot;Day Time&quot;): when the pigeon was basketed (&quot;marked&quot;). Keep the 77 characters with every &quot;|&quot; in its column; the word has the 16 characters between its bars.</extracomment>
        <translation>   |                    |        |    |        |    Enceste     |            </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>¡Chip no autorizado!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>¡Este chip ya está asignado!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>¡Pulse &lt;OK&gt; para asignar!</translation>
    </message>
</context>
</TS>

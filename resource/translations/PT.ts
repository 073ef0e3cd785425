<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Fêmea</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Toque %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan: erro de CRC!</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>Falha ao guardar os dados!</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>Falha no envio da comunicação!</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>Erro ao criar a base de dados!</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>Erro de CRC na resposta!</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan: resposta com erro!</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan: sem resposta!</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan: tempo de resposta esgotado!</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>Falta o n.º do pombal!</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>Falha ao guardar o pombo!</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>Falha ao apagar o pombo!</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>Falha ao atualizar o pombo!</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>O pombo não existe!</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>Índice fora dos limites!</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>Insira o cartão SD!</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>Falha ao guardar no cartão SD!</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>Ficheiro de confirmação danificado!</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>Erro de formato no ficheiro de confirmação!</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>O ficheiro de confirmação não corresponde!</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>Ficheiro de confirmação não encontrado!</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>Tempo de espera do semáforo esgotado!</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPS não detetado!</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>Falha ao abrir o módulo GPS!</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM: erro ao abrir a porta!</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM terminado!</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM: tempo de resposta esgotado!</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM: resposta ERROR!</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM: sem resposta OK!</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM: erro na resposta!</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM: tempo de receção esgotado!</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM: erro na resposta:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM não detetado!</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM: tempo de leitura esgotado!</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>Erro no protocolo HTTP!</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>Erro no envio HTTP (POST)!</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>Erro de formato na resposta!</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>Falha ao enviar o registo!</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>Falha ao abrir a porta!</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>Erro ao escrever os dados!</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>Erro nos parâmetros do pacote!</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>Erro de formato do pacote!</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>Nada recebido!</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>Erro no byte inicial (STB)!</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>Dados não recebidos!</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>Erro de formato dos dados!</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>Buffer de comunicação cheio!</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>Porta RF inválida!</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>Falha ao abrir a porta RF!</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>Erro de formato do pacote de resposta!</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>Erro na resposta!</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>Erro no comprimento da resposta!</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>Erro ao executar o comando!</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>Erro de leitura FDX!</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>Erro de leitura ID64!</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>Erro ao ativar HitagS!</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>Erro ao ler página HitagS!</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>Erro ao escrever página HitagS!</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>Recebido comando Morlan inválido!</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>Comando Morlan inválido!</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>Relógio não autorizado no clube!</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan: erro desconhecido!</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>Falha ao definir o código aleatório!</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>Falha na impressão! erro=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>Falha ao ler a hora!</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>Falha ao acertar a hora!</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS: erro na resposta:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>Adicionar pombo</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>N.º anilha:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>Há dados por preencher!</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>O pombo já existe!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data inválida!</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>Adicionar concurso</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
        <translation>Cód. assoc.:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cód. clube:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>Cód. solta:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Local solta:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>N.º cópias:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>Pré-desig.</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de solta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>Introduza o código da associação!</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>Introduza o código de solta!</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>Introduza o local de solta!</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>Introduza o código do clube!</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>Hora de solta do concurso inválida!</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>O concurso já existe!</translation>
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
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>N.º de anilha:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N.º anilha eletr.:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>A ler....</translation>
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
        <translation>Reiniciar</translation>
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
        <translation>Sistema do clube não ligado!</translation>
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
        <translation>Envio dados</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
        <translation>Anunciar n.º de anilha</translation>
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
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>N.º de telefone</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>Conc.&amp;Treino</translation>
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
        <translation>DADOS</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>DADOS com estado</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Guardar as alterações?</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>Número de telefone %1 inválido:
apenas algarismos, no máximo %2,
com um + opcional no início.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>APN inválido:
apenas letras sem acentos, algarismos
e sinais, sem aspas duplas.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>APN inválido:
utilizador e palavra-passe
com %1 caracteres no máximo cada.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>APN inválido:
%1 caracteres no máximo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>Guardado!</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>O modem reinicia com o novo APN
dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>O modem usa o novo APN
quando se ligar à rede.</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>Inicialização do sistema</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  Ativar o botão Fechar&amp;&amp;Enviar</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  Imprimir pela porta série</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  Acertar a hora do clube</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  Exigir hora GPS no clube</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  Mostrar diferença de hora</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  Permitir mudar o fuso horário</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  Botão de energia (sem efeito)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  Proibir anilhas não autorizadas</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  Desativar SMS</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  Ativar envio em lote</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  Ativar pré-designação</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>Módulo 4G</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>Gravar+reinic.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>Configuração não guardada!</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>limpar</translation>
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
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>Pombal:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>Columbófilo:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>Antenas ligadas:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>Total de pombos:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>Coord. GPS:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>Última chegada</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>N.º anilha:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>Chegada:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>Local solta:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Concurso:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>Cód. solta</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Local solta</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Encest.</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Chegados</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>Ir para treino</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>Ir p/ designação</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Com erro</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normais</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>Dados do concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Concurso:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Local solta:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Hora solta:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID clube:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total de pombos:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>Enc.:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>Envio enc.: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>Fechar&amp;&amp;Env.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Chegados</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Em falta</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Chegados:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Hora chegada</translation>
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
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cód. solta:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Local solta:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Confirme que pretende apagar este concurso!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM sem ligação, falha no envio!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> Confirme o fecho e envio deste concurso!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Pombos do concurso</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>A enviar ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Erro desconhecido!</translation>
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
        <translation>Toque aqui!</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>N.º de anilha:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N.º anilha eletr.:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>A ler....</translation>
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
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>Registos do sistema</translation>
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
        <translation>N.º</translation>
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
        <translation>Dados do concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Concurso:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>Local de solta:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>Data de solta:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Encestamento</translation>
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
        <translation>N.º anilha</translation>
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
        <translation>Cor</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>N.º anilha eletr.</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>Pombos...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>Permitir envio</translation>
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
        <translation>A aguardar...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>Prima &lt;Iniciar&gt; para encestar!</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>Pombo já encestado!</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>A encestar o pombo...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>Número do pombo inválido!</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>Pombo encestado!</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Encestamento</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>Não é permitido encestar de novo!</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>Imprimir agora?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>O concurso está fechado!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Pombos do concurso</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>A imprimir...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Impressão concluída!</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>A imprimir....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Impressão...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>O concurso está a decorrer!</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>Escolha o concurso a encestar</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Local solta</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de solta</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Encest.</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>O concurso está fechado!</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>Sistema do clube não autorizado!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>Dados do columbófilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Localidade:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>Associação:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>Cód. clube:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>N.º do pombal:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>Coord. do pombal:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>Dados do pombo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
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
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>Cód. solta:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>Local solta:</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anilha el.</translation>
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
        <translation> Confirme que pretende enviar de novo!</translation>
    </message>
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>Chegou</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>Em voo</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>Nenhum sistema do clube ligado.</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Acertar hora</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>Ligar ao PC</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>Atribuir anilhas</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>Encestamento</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Gestão pombos</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>Gestão concursos</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>A desligar do clube...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>Ligado ao sistema do clube.</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>Autorização aceite!</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Ligado ao sistema de clube Quarvelo.</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>Apresente a sua chave
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>Há pombos em concurso!</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>Designação de pombos</translation>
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
        <translation>Anular designação</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Desig.</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>Selecione um pombo!</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>A ligar ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>Lista de pombos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anilha el.</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>cor:</translation>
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
        <translation>ano:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>última alteração:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Anular encestam.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>Confirme a remoção da anilha eletrónica!</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>Confirme que pretende apagar este pombo!</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>Confirme que pretende anular
o encestamento deste pombo!</translation>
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
        <translation>Atribuição de anilhas</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>Anilha el.</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>cor:</translation>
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
        <translation>ano:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>última alteração:</translation>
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
        <translation>Confirme a remoção da anilha eletrónica!</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>A imprimir...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Impressão concluída!</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>Rodapé</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Local solta</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de solta</translation>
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
        <translation>Dados do concurso</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>Concurso:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>Local solta:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>Hora solta:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>ID clube:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>Total de pombos:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>Encestado:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Chegados</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>Em falta</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>Chegados:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Hora chegada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
        <translation>Confirme a abertura do relógio!
Concurso:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> Confirme que pretende apagar este concurso!</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> Confirme que pretende fechar este concurso!
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>Hora pombal:%1
Hora clube:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>Pombos do concurso</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>A imprimir...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>Impressão concluída!</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM sem ligação, falha no envio!</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>A enviar ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>Envio concluído!</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>Teste de anilha</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>N.º anilha eletr.:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>N.º anilha:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>À espera da anilha...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>Leitura correta!</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>Introduza o n.º de telefone:</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>Introduza o n.º de telefone!</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSM sem ligação!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMS enviado!</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>Informação do sistema</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>N.º série:</translation>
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
        <translation>Jarda</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>Antenas</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registo do sistema</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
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
        <translation>N.º série</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>ERRO</translation>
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
        <translation>Guardado!</translation>
    </message>
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>Guardado!
O novo idioma aparece no
próximo arranque do relógio.</translation>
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
        <translation>  LCD      </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  Anilha eletr.    </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  Registos     </translation>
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
        <translation> Confirme que pretende calibrar!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>Não é possível apagar o ficheiro de calibração!</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>Hora do sistema do clube</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Acertar hora do clube à mão</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>Sincronizar hora do aparelho</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data inválida!</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>Hora acertada!</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>Não é possível obter a hora!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>Sincronizado!</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>A sincronizar...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>Treinos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Chegados</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>Em falta</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>Hora solta:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>N.º anilha</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>Hora chegada</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>Iniciar treino</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>Local solta</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distância:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Quilómetro</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>Hora de solta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Jardas</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Data inválida!</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>Distância inválida!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>Chegada</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>Envio Internet</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>Envio SMS</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>Acerto da hora</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>Encestamento</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>Anilha removida</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>Conc. apagado</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>Parâm. alterados</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>Aviso SMS</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>Envio encestam.</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>Envio fecho</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>Desconhecido</translation>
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
        <translation>Alimentação desligada! 
O aparelho vai desligar-se ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>Versão do sistema operativo incompatível!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>Atualizado para </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>Os serviços não arrancaram:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>Não é possível guardar chegadas: %1 retidas.
Ficam conservadas com as suas horas e são
guardadas quando a base de dados o permitir.</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>A fechar a interface</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>A parar o serviço RF...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>A parar o serviço GSM...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>A parar o serviço de pombos...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>A parar o serviço de som...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>A parar o serviço de comunicação...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>A desligar...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>Não é possível guardar chegadas: %1 retidas,
%2 só em memória: perdem-se
se o relógio for desligado.</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>Não é possível usar a base de dados:
%1
As anilhas continuam a ser lidas e retidas.
Leve o relógio à assistência técnica.</translation>
    </message>
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>A guardar chegadas: faltam %1,
%2 só em memória: perdem-se
se o relógio for desligado.</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>Conector: sem resposta no Canal %1.
Verifique o canal em Comunicação.</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>O conector (Canal %1) não responde.
Verifique o cabo e se está ligado.</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>A guardar chegadas</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>Columbófilo</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>Gestão pombos</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>Treinos</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>Gestão clube</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>Teste sistema</translation>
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
        <translation>                  QUARVELO - Lista de Atribuição de Anilhas                  </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the ring-assignment list, two pigeons to a line: number, ring number of the bird, colour, electronic ring. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |       Pombo       | Cor |An.elet |N. |       Pombo       | Cor |An.elet </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Ring-assignment list, the signature line: the signatures of the member, of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation> Ass. sócio:                  Clube:               Relógio verificado:       </translation>
    </message>
    <message>
        <source>Total: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the ring-assignment list: label of the number of pigeons listed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the basketing list of a race (the pigeons basketed, &quot;marked&quot;, for it). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                     QUARVELO  -  Lista de Encestamento                    |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the basketing list: number, ring number of the bird, electronic ring, sex, colour, basketing day and time, nomination (marking order). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |       Pombo        |An.elet |M/F | Cor    | Dia     Hora   | Desig.     </translation>
    </message>
    <message>
        <source>deleted!</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: in place of the basketing time of a pigeon whose basketing was cancelled. At most 12 characters (the rest of the line).</extracomment>
        <translation>apagado!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the basketing list: label of the number of pigeons basketed; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Encestados: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed while the race is still running (the race&apos;s pigeons, those home with their arrival times). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                  QUARVELO  -  Lista de Concurso em Curso                  |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Title of the race list printed after the clock-off (the race&apos;s final result at the club). A language without such letters writes Latin letters or keeps the English. Keep the 77 characters with the &quot;|&quot; at either end; centre the title with blanks.</extracomment>
        <translation>|                    QUARVELO  -  Lista Final do Concurso                   |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons basketed for the race; label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL ENCESTADOS: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the number of pigeons home (arrived); label and number (up to 5 digits) share a field of 39 characters.</extracomment>
        <translation>TOTAL CHEGADOS: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: the upper line of the column head, over the arrival time (&quot;Day Time&quot;) and over the check of the ring&apos;s secret numbers (&quot;Checked&quot;). Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>   |                   |        |    |     |    Chegada    |   | N. secreto  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Column head of the race list: number, ring number of the bird, electronic ring, sex, colour, arrival day and time, nomination (marking order), the secret numbers checked. Keep the 77 characters with every &quot;|&quot; in its column.</extracomment>
        <translation>N. |       Pombo       |An.elet |M/F | Cor | Dia    Hora   |Des|  Verificado </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret number read at basketing matches the one read at the arrival (a status, not a button). At most 7 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list, last column: the ring&apos;s secret numbers of basketing and arrival differ, or the pigeon is not home (a status, not an error message). At most 7 characters.</extracomment>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the club&apos;s name; label and name share a field of 29 characters.</extracomment>
        <translation>CLUBE: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of this clock&apos;s 8-character number; label, number and a blank before the next label share a field of 21 characters, so the label may take at most 12. With the label of the printing time after it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>RELÓGIO: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the time the list was printed, which follows it (up to 19 characters) at the end of the line. With the label of the clock&apos;s number before it, the two labels take at most 20 characters: the line has 77 columns.</extracomment>
        <translation>IMPRESSO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s (member&apos;s) name; label and name share a field of 29 characters.</extracomment>
        <translation>SÓCIO: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the loft number (up to 12 characters, such as NL-2026-0042); label and number share a field of 21 characters, so the label may take at most 9.</extracomment>
        <translation>POMBAL: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s telephone number, which follows it (up to 16 characters) at the end of the line: label and number share the last 27 of its 77 columns, so the label may take at most 11.</extracomment>
        <translation>TELEFONE: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Head of the printed lists: label of the fancier&apos;s address; the rest of the line.</extracomment>
        <translation>MORADA: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the club system&apos;s basketing time (the time the basketing was set at the club). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>HORA ACERTADA:  </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of this clock&apos;s own time beside the club system&apos;s time (basketing, strike). Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>RELÓGIO SÓCIO:  </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race list: label of the club system&apos;s time at the clock-off after the race (the club strikes the clock; the race detail screen&apos;s &quot;Arrive&quot; button). Not a pigeon&apos;s arrival. Keep the 16 characters (pad with blanks): the time follows at once in a field of 39.</extracomment>
        <translation>ABERTURA:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the program&apos;s version. Keep the 16 characters (pad with blanks).</extracomment>
        <translation>VERSÃO:         </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone west of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC-&quot; at the end.</extracomment>
        <translation>FUSO HORÁRIO:   UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the time zone east of UTC; &quot;hh:mm&quot; follows at once. Keep the 20 characters and the &quot;UTC+&quot; at the end.</extracomment>
        <translation>FUSO HORÁRIO:   UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race&apos;s association code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. ASSOC.: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the race code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. CONCURSO: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the number of the club&apos;s basketing reader (a device, not a person); label and number share a field of 39 characters.</extracomment>
        <translation>ID ENCESTAM.: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the basketing&apos;s key code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. CHAVE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) code; label and code share a field of 39 characters.</extracomment>
        <translation>CÓD. SOLTA: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists: label of the liberation (release) site; label and place share a field of 39 characters.</extracomment>
        <translation>LOCAL SOLTA: </translation>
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
        <translation>Fêmeas: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of cocks; label, number (up to 5 digits) and a blank before the next label share a field of 20 characters, so the label may take at most 14.</extracomment>
        <translation>Machos: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Totals line of the printed lists: label of the number of yearlings (birds of last year), the line&apos;s last field; label and number (up to 5 digits) share the 17 characters that the line&apos;s 77 columns leave it, so the label may take at most 12.</extracomment>
        <translation>De 1 ano: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, first line; it goes on in &quot;registered in my name.&quot;. Keep the 77 characters (pad with blanks).</extracomment>
        <translation>Todos os pombos inscritos estão vacinados contra o paramixovírus e estão     </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the fancier&apos;s declaration, second line, after &quot;All entered pigeons have been fully vaccinated against Paramyxovirus and are&quot;. At most 77 characters.</extracomment>
        <translation>registados em meu nome.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Race lists, the signature line: the signatures of the member, of the flyer (the fancier who races the pigeons, not a bird), of the club and of whoever checked the clock. Keep the 77 characters, with blanks to sign in after each label.</extracomment>
        <translation>Ass. sócio:            Columbófilo:      Clube:          Relógio verif.:     </translation>
    </message>
    <message>
        <source>   |                    |        |    |        |    Marked      |            </source>
        <extracomment>Printed list, club printer: ISO 8859-1 letters only (others print as &quot;?&quot;). Basketing list: the upper line of the column head, over the basketing day and time (&quot;Day Time&quot;): when the pigeon was basketed (&quot;marked&quot;). Keep the 77 characters with every &quot;|&quot; in its column; the word has the 16 characters between its bars.</extracomment>
        <translation>   |                    |        |    |        |  Encestamento  |            </translation>
    </message>
</context>
<context>
    <name>RingAssignmentScreen</name>
    <message>
        <source>Scanning...</source>
        <translation>A ler...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>Anilha eletr. não autorizada!</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>Anilha eletr. já atribuída!</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>Toque em &lt;OK&gt; para atribuir!</translation>
    </message>
</context>
</TS>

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
        <translation>OK</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>Toque em %1</translation>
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
        <translation>Número de telefone %1 inválido:
apenas algarismos, no máximo %2,
com um + opcional no início.</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>APN inválido:
apenas letras sem acentos, algarismos
e sinais, sem aspas duplas.</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>APN inválido:
utilizador e palavra-passe
com %1 caracteres no máximo cada.</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>APN inválido:
%1 caracteres no máximo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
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
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Arrive</source>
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
        <translation>ERRO</translation>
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
        <translation>Guardado!</translation>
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
        <translation>Não é possível guardar as chegadas: %1 retidas.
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
        <translation>Não é possível guardar as chegadas: %1 retidas,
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
        <translation>                  QUARVELO - Lista de Atribuição de Anilhas                  </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>N. |       Pombo       | Cor |An.elet |N. |       Pombo       | Cor |An.elet </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Ass. sócio:                  Clube:               Relógio verificado:       </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                     QUARVELO  -  Lista de Encestamento                    |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>N. |       Pombo        |An.elet |M/F | Cor    | Dia     Hora   | Desig.     </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>apagado!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Encestados: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|                  QUARVELO  -  Lista de Concurso em Curso                  |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                    QUARVELO  -  Lista Final do Concurso                   |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>TOTAL ENCESTADOS: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>TOTAL CHEGADOS: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |    Chegada    |   | N. secreto  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>N. |       Pombo       |An.elet |M/F | Cor | Dia    Hora   |Des|  Verificado </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>CLUBE: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>RELÓGIO N.: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>IMPRESSO: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>SÓCIO: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>POMBAL: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEFONE: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>MORADA: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>HORA ACERTADA:  </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>RELÓGIO SÓCIO:  </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>ABERTURA:       </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERSÃO:         </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>FUSO HORÁRIO:   UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>FUSO HORÁRIO:   UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>CÓD. ASSOC.: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>CÓD. CONCURSO: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>ID ENCESTAM.: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>CÓD. CHAVE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>CÓD. SOLTA: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>LOCAL SOLTA: </translation>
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
        <translation>Fêmeas: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Machos: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>De 1 ano: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>Todos os pombos inscritos estão vacinados contra o paramixovírus e estão     </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>registados em meu nome.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Ass. sócio:            Columbófilo:      Clube:          Relógio verif.:     </translation>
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
        <translation>Toque em &lt;OK&gt; para atribuir!</translation>
    </message>
</context>
</TS>

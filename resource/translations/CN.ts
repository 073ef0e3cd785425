<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) on the screens and on the printed lists: keep every field and the 19 characters, the printed columns rely on its width.</extracomment>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <extracomment>Day and time pattern (Qt&apos;s date format) of a pigeon&apos;s line on the printed lists and of the training list: keep every field and the 14 characters, the printed columns rely on its width.</extracomment>
        <translation>MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) printed in the head of the ring-assignment list: keep every field and the 16 characters.</extracomment>
        <translation>yyyy-MM-dd hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Hen</source>
        <translation>雌</translation>
    </message>
    <message>
        <source>Cock</source>
        <translation>雄</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Click %1</source>
        <extracomment>Touch test: shown after the fancier has tapped target %1, to tell that the tap was registered (as &quot;Touched: %1&quot;). Feedback after the tap, not an instruction to tap.</extracomment>
        <translation>已点击 %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan CRC错误！</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>数据保存失败！</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>通信发送失败！</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>创建数据库错误！</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>响应CRC错误！</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan响应异常！</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan无响应！</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan响应超时！</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>鸽舍编号为空！</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>鸽子保存失败！</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>鸽子删除失败！</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>鸽子更新失败！</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>鸽子不存在！</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>索引溢出！</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>请插入SD卡！</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>保存到SD卡失败！</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>确认文件已损坏！</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>确认文件格式错误！</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>确认文件不匹配！</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>找不到确认文件！</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>等待超时！</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPS不存在！</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>GPS模块打开失败！</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSM打开端口错误！</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM已退出！</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM响应超时！</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM响应ERROR！</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSM无OK响应！</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM响应错误！</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM接收超时！</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM响应错误:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSM不存在！</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM读取超时！</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>HTTP协议错误！</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>HTTP发送错误！</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>响应格式错误！</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>记录发送失败！</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>打开端口失败！</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>写入数据错误！</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>数据包参数错误！</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>数据包格式错误！</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>未收到任何数据！</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>STB错误！</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>未收到数据！</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>数据格式错误！</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>通信缓冲区溢出！</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>RF端口无效！</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>RF端口打开失败！</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>响应数据包格式错误！</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>响应错误！</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>响应长度错误！</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>执行命令错误！</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>读取FDX错误！</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>读取ID64错误！</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>激活HitagS错误！</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>读取HitagS页错误！</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>写入HitagS页错误！</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>收到错误的Morlan命令！</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>Morlan命令错误！</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>鸽钟未经俱乐部授权！</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlan未知异常！</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>设置密码号失败！</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>打印失败！错误=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>读取时间失败！</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>设置时间失败！</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS响应错误:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>添加鸽子</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>足环号:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>羽色:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>信息不完整！</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>鸽子已存在！</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日期无效！</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>添加比赛</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
        <translation>协会代码:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>俱乐部代码:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>司放代码:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>打印份数:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>预先指定</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>司放时间</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>请输入协会代码！</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>请输入司放代码！</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>请输入司放地点！</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>请输入俱乐部代码！</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>司放时间错误！</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>比赛已存在！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FormAssigment</name>
    <message>
        <source>Assignment</source>
        <translation>电子环绑定</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>足环号:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>电子环号:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>扫描中....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>FormClub</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Club System not connected!</source>
        <translation>俱乐部系统未连接！</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>短信通知</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>数据上传</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
        <translation>语音播报足环号</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>短信中心</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>连接器</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>打印选项</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>比赛&amp;训练</translation>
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
        <translation>全部</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>数据含状态</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道2</translation>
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
        <translation>快</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>保存更改？</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>电话号码%1无效：
只能是数字，最多%2位，
开头可加一个+。</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>APN无效：
只能使用半角英文字母、数字和符号，
不能含双引号。</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>APN无效：
用户名和密码
各最多%1个字符。</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>APN无效：
最多%1个字符。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>通信</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>4G模块将在%1秒内
使用新APN重新启动。</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>4G模块连接网络时
将使用新APN。</translation>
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
        <translation>0001  启用“结束&amp;&amp;上传”按钮</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  启用串口打印功能</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  启用俱乐部系统时钟设置</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  强制要求俱乐部系统GPS校时</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  集鸽时显示俱乐部系统时间差</translation>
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
        <translation>0100  禁用短信</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  启用批量上传</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  启用预先指定</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>配置未保存！</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>概要信息</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>鸽舍编号:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>鸽主姓名:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>天线连接:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>鸽子总数:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>GPS坐标:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>最新归巢信息</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>足环号:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>归巢时间:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>比赛代码:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>司放代码</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>司放地点</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>已集鸽</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>已归巢</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>前往训练</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>前往指定</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>FormHomeRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>比赛信息</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>比赛代码:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>司放时间:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>俱乐部ID:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>鸽子总数:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>集鸽:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>集鸽上传: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>开钟时间:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>结束&amp;&amp;上传</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>已归巢</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>未归巢</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>归巢数:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>归巢时间</translation>
    </message>
    <message>
        <source>Nom:</source>
        <translation>指定:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>司放代码:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> 请确认要删除此比赛！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM离线，上传失败！</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> 请确认要结束并上传此比赛！</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>参赛鸽</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>上传中 ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>上传成功！</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>未知异常！</translation>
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
        <translation>点我！</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>电子环绑定</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>足环号:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>电子环号:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>扫描中....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>系统日志</translation>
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
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>比赛信息</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>比赛代码:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>司放日期:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>比赛集鸽</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>羽色</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>电子环号</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>鸽子...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>启用上传</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>等待中...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>请按&lt;开始&gt;进行集鸽！</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>鸽子已集鸽！</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>集鸽中...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>鸽号无效！</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>集鸽成功！</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>集鸽</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>已禁用重新集鸽！</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>立即打印？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>比赛已结束！</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>参赛鸽</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>打印中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>打印完成！</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>打印中....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>表头</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>表尾</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>比赛进行中！</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>选择集鸽比赛</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>比赛代码</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>司放地点</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>司放时间</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>已集鸽</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>比赛已结束！</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>俱乐部系统未授权！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>鸽主信息</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>联系方式:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>协会:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>俱乐部代码:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>鸽舍编号:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>鸽舍坐标:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>鸽子信息</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>羽色:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>司放代码:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>电子环</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> 请确认要重新上传！</translation>
    </message>
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>已归巢</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>训练</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>比赛中</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>已集鸽</translation>
    </message>
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s button that confirms the question or closes the message (the usual OK button).</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>未连接俱乐部系统。</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>连接电脑</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>电子环绑定</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>比赛集鸽</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>鸽子管理</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>比赛管理</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>正在断开与俱乐部的连接...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>已连接到俱乐部系统。</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>授权通过！</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>已连接到Quarvelo俱乐部系统。</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>请刷钥匙
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>有鸽子正在比赛中！</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>鸽子指定</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>比赛:</translation>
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
        <translation>指定</translation>
    </message>
    <message>
        <source>Delete Nomination</source>
        <translation>删除指定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Warining</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select pingeon!</source>
        <translation>请选择鸽子！</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>连接中 ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>鸽子管理</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>电子环</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>羽色:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>最后更新:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>取消集鸽</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>请确认要解除此鸽子的绑定！</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>请确认要删除此鸽子！</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>请确认要取消此鸽子的集鸽！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FormPigeonsAssignment</name>
    <message>
        <source>Pigeons Assignment</source>
        <translation>电子环绑定</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>电子环</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>羽色:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sex:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>最后更新:</translation>
    </message>
    <message>
        <source>2015-09-15 12:00:00</source>
        <translation>2015-09-15 12:00:00</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>请确认要解除此鸽子的绑定！</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>打印中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>打印完成！</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>表头</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>表尾</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>比赛管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>比赛代码</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>司放地点</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>司放时间</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>比赛信息</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>比赛代码:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>司放地点:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>司放时间:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>俱乐部ID:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>鸽子总数:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>集鸽时间:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>开钟时间:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
        <translation>开钟</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>已归巢</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>未归巢</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>归巢数:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>归巢时间</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
        <translation>请确认对此比赛进行开钟！
比赛代码:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> 请确认要删除此比赛！</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> 请确认要结束此比赛！
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>鸽舍时间:%1
俱乐部时间:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>未知异常！</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>参赛鸽</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>打印中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>打印完成！</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>未知异常！</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSM离线，上传失败！</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>上传中 ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>上传成功！</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>足环测试</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>电子环号:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>足环号:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>等待足环...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>检测成功！</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>输入电话号码:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>请输入电话号码！</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSM离线！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>短信已发送！</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>码</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>天线信息</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna works normally. A status word (as &quot;normal&quot; or &quot;in order&quot;), not the OK button.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>保存成功！
时钟重新启动后，
界面将切换为新语言。</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  触摸校准</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  液晶屏     </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  电子环     </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  短信       </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  日志       </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> 请确认要进行触摸校准！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>无法删除校准文件！</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>俱乐部系统时间</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Manual Set Club System Time</source>
        <translation>手动设置俱乐部系统时间</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>同步设备时间</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日期无效！</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>时间设置成功！</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>无法获取时间！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>同步成功！</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>同步中...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>已归巢</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>未归巢</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总数:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>司放时间:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足环号</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>归巢时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>分速</translation>
    </message>
</context>
<context>
    <name>FormTrainStart</name>
    <message>
        <source>Start Train</source>
        <translation>开始训练</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>司放地点</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距离:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>司放时间</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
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
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>码</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日期无效！</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>距离无效！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>归巢</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>网络上传</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>短信上传</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>开机</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>校时</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>集鸽</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>删除比赛</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>修改参数</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>短信通知</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>关机</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>集鸽上传</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>结束上传</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>电子环绑定</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>未知</translation>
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
        <translation>电源已断开！ 
设备正在关机 ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>未知异常！</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>操作系统版本不匹配！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>已升级到 </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>服务未启动:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>无法保存归巢记录: 暂存%1条。
记录与时间均已保留，
数据库可写入后即会保存。</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>关闭界面</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>停止RF服务...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>停止GSM服务...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>停止鸽子服务...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>停止声音服务...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>停止通信服务...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>关机中...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>无法保存归巢记录: 暂存%1条，
其中%2条仅在内存中:
时钟关机即会丢失。</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>数据库无法使用:
%1
仍会读取并暂存足环。
请将时钟送修。</translation>
    </message>
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>正在保存归巢记录: 剩余%1条，
其中%2条仅在内存中:
时钟关机即会丢失。</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>连接器：通道%1上无应答。
请在“通信”中检查通道设置。</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>连接器（通道%1）没有响应。
请检查连接线及电源是否打开。</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>正在保存归巢记录</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>会员资料</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>鸽子管理</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>训练数据</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>俱乐部管理</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>系统测试</translation>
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
        <translation>扫描中...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>未授权的电子环！</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>此电子环已绑定！</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>请按&lt;确定&gt;绑定！</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommonResource</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) on the screens and on the printed lists: keep every field and the 19 characters, the printed columns rely on its width.</extracomment>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <extracomment>Day and time pattern (Qt&apos;s date format) of a pigeon&apos;s line on the printed lists and of the training list: keep every field and the 14 characters, the printed columns rely on its width.</extracomment>
        <translation>MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <extracomment>Date and time pattern (Qt&apos;s date format) printed in the head of the ring-assignment list: keep every field and the 16 characters.</extracomment>
        <translation>yyyy/MM/dd hh:mm</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>yyyy/MM/dd</translation>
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
        <translation>不明</translation>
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
        <translation>タッチ %1</translation>
    </message>
</context>
<context>
    <name>ExceptionResource</name>
    <message>
        <source>Morlan crc error!</source>
        <translation>Morlan CRCエラー！</translation>
    </message>
    <message>
        <source>Commit failed!</source>
        <translation>データの保存に失敗しました！</translation>
    </message>
    <message>
        <source>Communication send failed!</source>
        <translation>データの送信に失敗しました！</translation>
    </message>
    <message>
        <source>create database error!</source>
        <translation>データベース作成エラー！</translation>
    </message>
    <message>
        <source>Response crc error!</source>
        <translation>応答CRCエラー！</translation>
    </message>
    <message>
        <source>Morlan response exception!</source>
        <translation>Morlan応答異常！</translation>
    </message>
    <message>
        <source>Morlan no response!</source>
        <translation>Morlan応答なし！</translation>
    </message>
    <message>
        <source>Morlan response overtime!</source>
        <translation>Morlan応答タイムアウト！</translation>
    </message>
    <message>
        <source>Loft Number is empty!</source>
        <translation>鳩舎番号が未入力です！</translation>
    </message>
    <message>
        <source>Save pigeon failed!</source>
        <translation>鳩の保存に失敗しました！</translation>
    </message>
    <message>
        <source>Delete pigeon failed!</source>
        <translation>鳩の削除に失敗しました！</translation>
    </message>
    <message>
        <source>Update pigeon failed!</source>
        <translation>鳩の更新に失敗しました！</translation>
    </message>
    <message>
        <source>Pigeon not exists!</source>
        <translation>鳩が存在しません！</translation>
    </message>
    <message>
        <source>Index overflow!</source>
        <translation>インデックス範囲外！</translation>
    </message>
    <message>
        <source>Please insert SD card!</source>
        <translation>SDカードを挿入してください！</translation>
    </message>
    <message>
        <source>Save to sd card failed!</source>
        <translation>SDカードへの保存に失敗しました！</translation>
    </message>
    <message>
        <source>Ack file crashed!</source>
        <translation>確認ファイルが破損しています！</translation>
    </message>
    <message>
        <source>Ack file format error!</source>
        <translation>確認ファイルの形式エラー！</translation>
    </message>
    <message>
        <source>Ack file dimatch!</source>
        <translation>確認ファイルが一致しません！</translation>
    </message>
    <message>
        <source>Ack file not found!</source>
        <translation>確認ファイルが見つかりません！</translation>
    </message>
    <message>
        <source>Semaphore timeout!</source>
        <translation>待機タイムアウト！</translation>
    </message>
    <message>
        <source>Gps not exists!</source>
        <translation>GPSがありません！</translation>
    </message>
    <message>
        <source>Gps module open failed!</source>
        <translation>GPSモジュールを開けません！</translation>
    </message>
    <message>
        <source>GSM open port error!</source>
        <translation>GSMポートを開けません！</translation>
    </message>
    <message>
        <source>GSM exit!</source>
        <translation>GSM終了！</translation>
    </message>
    <message>
        <source>GSM response timeout!</source>
        <translation>GSM応答タイムアウト！</translation>
    </message>
    <message>
        <source>GSM response ERROR!</source>
        <translation>GSM応答ERROR！</translation>
    </message>
    <message>
        <source>GSM no OK response!</source>
        <translation>GSMからOK応答なし！</translation>
    </message>
    <message>
        <source>GSM response error!</source>
        <translation>GSM応答エラー！</translation>
    </message>
    <message>
        <source>GSM receive timeout!</source>
        <translation>GSM受信タイムアウト！</translation>
    </message>
    <message>
        <source>GSM response error:</source>
        <translation>GSM応答エラー:</translation>
    </message>
    <message>
        <source>GSM not exists!</source>
        <translation>GSMがありません！</translation>
    </message>
    <message>
        <source>GSM read byte timeout!</source>
        <translation>GSM読み取りタイムアウト！</translation>
    </message>
    <message>
        <source>HTTP protocol error!</source>
        <translation>HTTPプロトコルエラー！</translation>
    </message>
    <message>
        <source>HTTP post error!</source>
        <translation>HTTP送信エラー！</translation>
    </message>
    <message>
        <source>Response format error!</source>
        <translation>応答形式エラー！</translation>
    </message>
    <message>
        <source>Send record failed!</source>
        <translation>記録の送信に失敗しました！</translation>
    </message>
    <message>
        <source>Open port failed!</source>
        <translation>ポートを開けません！</translation>
    </message>
    <message>
        <source>Write data error!</source>
        <translation>データ書き込みエラー！</translation>
    </message>
    <message>
        <source>Packet parameters error!</source>
        <translation>パケットパラメータエラー！</translation>
    </message>
    <message>
        <source>Packet format error!</source>
        <translation>パケット形式エラー！</translation>
    </message>
    <message>
        <source>Nothing received!</source>
        <translation>何も受信していません！</translation>
    </message>
    <message>
        <source>STB error!</source>
        <translation>STBエラー！</translation>
    </message>
    <message>
        <source>Data not received!</source>
        <translation>データを受信できません！</translation>
    </message>
    <message>
        <source>Data format error!</source>
        <translation>データ形式エラー！</translation>
    </message>
    <message>
        <source>Comm buffer out!</source>
        <translation>通信バッファ超過！</translation>
    </message>
    <message>
        <source>RF Port Invalid!</source>
        <translation>RFポートが無効です！</translation>
    </message>
    <message>
        <source>RF Port open failed!</source>
        <translation>RFポートを開けません！</translation>
    </message>
    <message>
        <source>Response packet format error!</source>
        <translation>応答パケット形式エラー！</translation>
    </message>
    <message>
        <source>Response error!</source>
        <translation>応答エラー！</translation>
    </message>
    <message>
        <source>Response length error!</source>
        <translation>応答長エラー！</translation>
    </message>
    <message>
        <source>Do command error!</source>
        <translation>コマンド実行エラー！</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>read fdx error!</source>
        <translation>FDX読み取りエラー！</translation>
    </message>
    <message>
        <source>read id64 error!</source>
        <translation>ID64読み取りエラー！</translation>
    </message>
    <message>
        <source>active HitagS error!</source>
        <translation>HitagS有効化エラー！</translation>
    </message>
    <message>
        <source>read HitagS page error!</source>
        <translation>HitagSページ読み取りエラー！</translation>
    </message>
    <message>
        <source>write HitagS page error!</source>
        <translation>HitagSページ書き込みエラー！</translation>
    </message>
    <message>
        <source>error morlan cmd received!</source>
        <translation>不正なMorlanコマンドを受信！</translation>
    </message>
    <message>
        <source>error morlan cmd!</source>
        <translation>不正なMorlanコマンド！</translation>
    </message>
    <message>
        <source>Club clock unauthorized!</source>
        <translation>クラブで時計が認証されていません！</translation>
    </message>
    <message>
        <source>Morlan unknown exception!</source>
        <translation>Morlanで不明な例外が発生しました！</translation>
    </message>
    <message>
        <source>Set random failed!</source>
        <translation>秘密番号の設定に失敗しました！</translation>
    </message>
    <message>
        <source>Print failed!error=</source>
        <translation>印刷失敗！エラー=</translation>
    </message>
    <message>
        <source>Read time failed!</source>
        <translation>時刻の読み取りに失敗しました！</translation>
    </message>
    <message>
        <source>Set time failed!</source>
        <translation>時刻の設定に失敗しました！</translation>
    </message>
    <message>
        <source>GPRS response error:</source>
        <translation>GPRS応答エラー:</translation>
    </message>
</context>
<context>
    <name>FormAddPigeon</name>
    <message>
        <source>Add Pigeon</source>
        <translation>鳩の追加</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Label of the pigeon&apos;s ring number (its association number, such as DV-04711-26-123). Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>足環番号:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>雌雄:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>羽色:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Some information not complete!</source>
        <translation>未入力の項目があります！</translation>
    </message>
    <message>
        <source>Pigeon already exists!</source>
        <translation>この鳩は既に登録されています！</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日付が無効です！</translation>
    </message>
</context>
<context>
    <name>FormAddRace</name>
    <message>
        <source>Add Race</source>
        <translation>レース追加</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Add Race: label of the association code of the race (the code of the pigeon-racing association the race belongs to). Not a ring number: on the pigeon screens the same English text labels the ring number.</extracomment>
        <translation>協会コード:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>クラブコード:</translation>
    </message>
    <message>
        <source>Lib Code:</source>
        <translation>放鳩コード:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Print Count:</source>
        <translation>印刷部数:</translation>
    </message>
    <message>
        <source>PreNom</source>
        <translation>事前指定</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>放鳩時刻</translation>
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
        <translation>時</translation>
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
        <translation>追加</translation>
    </message>
    <message>
        <source>Please input assoc code!</source>
        <translation>協会コードを入力してください！</translation>
    </message>
    <message>
        <source>Please input liber code!</source>
        <translation>放鳩コードを入力してください！</translation>
    </message>
    <message>
        <source>Please input liber site!</source>
        <translation>放鳩地を入力してください！</translation>
    </message>
    <message>
        <source>Please input club code!</source>
        <translation>クラブコードを入力してください！</translation>
    </message>
    <message>
        <source>Race liber time error!</source>
        <translation>放鳩時刻が正しくありません！</translation>
    </message>
    <message>
        <source>Race already exists!</source>
        <translation>このレースは既に存在します！</translation>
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
        <translation>足環割当</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>足環番号:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>電子足環番号:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>スキャン中....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to this pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>やり直し</translation>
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
        <translation>クラブシステムが接続されていません！</translation>
    </message>
</context>
<context>
    <name>FormCommunication</name>
    <message>
        <source>SMS Notify</source>
        <translation>SMS通知</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>データ送信</translation>
    </message>
    <message>
        <source>Read Association Number</source>
        <extracomment>On/off option of the voice announcements: when ticked, the announcement at each arrival and basketing speaks the last digits of the pigeon&apos;s ring (association) number aloud. Not reading or scanning a ring.</extracomment>
        <translation>足環番号の読み上げ</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>SMS Center</source>
        <translation>SMSセンター</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>コネクタ</translation>
    </message>
    <message>
        <source>PrintOptions</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Device Reset</source>
        <extracomment>Button: restarts the clock&apos;s program at once, as switching it off and on would. Not a reset to factory settings: no data and no saved setting is erased (only changes not yet saved are lost). Use the word for a restart.</extracomment>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース</translation>
    </message>
    <message>
        <source>Race&amp;Training</source>
        <translation>レース&amp;訓練</translation>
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
        <translation>全て</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>DATA with Status</source>
        <translation>データ+状態</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>チャンネル1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル2</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter size</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Invalid phone number %1:
only digits, at most %2,
with an optional + in front.</source>
        <extracomment>%1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not wrap: keep each line short and the line breaks.</extracomment>
        <translation>電話番号%1が無効です。
数字のみ、最大%2桁で、
先頭に+を付けることができます。</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <extracomment>Printable ASCII only: letters without accents or other scripts. Keep the line breaks.</extracomment>
        <translation>APNが無効です。
使えるのは半角の英字・数字・記号のみで、
ダブルクォートは使えません。</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <extracomment>The APN may be given as &quot;name,user,password&quot;. Keep the line breaks.</extracomment>
        <translation>APNが無効です。
ユーザー名とパスワードは
それぞれ最大%1文字です。</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <extracomment>Keep the line break.</extracomment>
        <translation>APNが無効です。
最大%1文字です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>Title of the box that confirms a Save on the Communication screen (the screen&apos;s name, as in the main menu).</extracomment>
        <translation>通信</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <extracomment>The box that confirms a Save on the Communication screen; the same words as on the System screen.</extracomment>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>The modem starts again with the new APN
within %1 seconds.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was connected (or connecting) with the old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more). Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.</extracomment>
        <translation>モデムは%1秒以内に
新しいAPNで再起動します。</translation>
    </message>
    <message>
        <source>The modem takes the new APN
as it connects to the network.</source>
        <extracomment>After &quot;Save OK!&quot;, when the APN was changed while the modem was off or still starting: it uses the new APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.</extracomment>
        <translation>モデムはネットワークに接続するときに
新しいAPNを使用します。</translation>
    </message>
</context>
<context>
    <name>FormConfig</name>
    <message>
        <source>系统初始化</source>
        <translation>システム初期化</translation>
    </message>
    <message>
        <source>0001  使能Close&amp;&amp;Upload按钮</source>
        <translation>0001  「終了&amp;&amp;送信」ボタン有効</translation>
    </message>
    <message>
        <source>0002  使能串口打印功能</source>
        <translation>0002  シリアルポート印刷を有効化</translation>
    </message>
    <message>
        <source>0004  使能凹槽时钟配置</source>
        <translation>0004  クラブ時計の設定を有効化</translation>
    </message>
    <message>
        <source>0008  强制要求凹槽GPS校时</source>
        <translation>0008  クラブのGPS時刻合わせ必須</translation>
    </message>
    <message>
        <source>0010  集鸽时显示凹槽时间差</source>
        <translation>0010  持ち寄り時にクラブとの時差表示</translation>
    </message>
    <message>
        <source>0020  允许用户配置时区</source>
        <translation>0020  タイムゾーン設定を許可</translation>
    </message>
    <message>
        <source>0040  启用电源按钮(无效)</source>
        <translation>0040  電源ボタン有効(機能なし)</translation>
    </message>
    <message>
        <source>0080  禁止使用未授权足环</source>
        <translation>0080  未認証足環の使用を禁止</translation>
    </message>
    <message>
        <source>0100  禁用SMS</source>
        <translation>0100  SMSを無効化</translation>
    </message>
    <message>
        <source>0200  启用批量上传</source>
        <translation>0200  一括アップロードを有効化</translation>
    </message>
    <message>
        <source>0400  启用prenom</source>
        <translation>0400  事前指定を有効化</translation>
    </message>
    <message>
        <source>4G模块</source>
        <translation>4Gモデム</translation>
    </message>
    <message>
        <source>保存并重启</source>
        <translation>保存して再起動</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Configuration not saved!</source>
        <translation>設定が保存されていません！</translation>
    </message>
</context>
<context>
    <name>FormDevelopTest</name>
    <message>
        <source>clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>FormHome</name>
    <message>
        <source>Summary Information</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Loft No:</source>
        <translation>鳩舎番号:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Fancier name:</source>
        <translation>会員名:</translation>
    </message>
    <message>
        <source>Board connected:</source>
        <translation>アンテナ接続:</translation>
    </message>
    <message>
        <source>Total number of pigeons:</source>
        <translation>鳩の総数:</translation>
    </message>
    <message>
        <source>GPS cordination:</source>
        <translation>GPS座標:</translation>
    </message>
    <message>
        <source>Latest pigeon return Information</source>
        <translation>最新の帰還情報</translation>
    </message>
    <message>
        <source>Assoc num:</source>
        <translation>足環番号:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種別:</translation>
    </message>
    <message>
        <source>Arrival time:</source>
        <translation>帰還時刻:</translation>
    </message>
    <message>
        <source>Lib Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>レースコード:</translation>
    </message>
    <message>
        <source>Lib Code</source>
        <translation>放鳩コード</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>放鳩地</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>持ち寄り数</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Go Training</source>
        <translation>訓練へ</translation>
    </message>
    <message>
        <source>Go Nomination</source>
        <translation>指定へ</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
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
        <translation>レース情報</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>レースコード:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>放鳩時刻:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>クラブID:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>鳩の総数:</translation>
    </message>
    <message>
        <source>Mark :</source>
        <translation>持ち寄り:</translation>
    </message>
    <message>
        <source>Mark upload : </source>
        <translation>持ち寄り送信: </translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail of the home screen: label of the time of this race&apos;s clock-off at the club, when the club system struck the clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>締切時刻:</translation>
    </message>
    <message>
        <source>Close&amp;&amp;UL</source>
        <translation>終了&amp;&amp;送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>未帰還</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>帰還数:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>帰還時刻</translation>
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
        <translation>雌雄:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>放鳩コード:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> このレースを削除してよろしいですか？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSMがオフラインのため、アップロードできません！</translation>
    </message>
    <message>
        <source> Please confirm you want to stop and upload this race!</source>
        <translation> レースを終了してアップロードしますか？</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>レース参加鳩</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>アップロード中 ...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>アップロード完了！</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>不明な例外！</translation>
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
        <translation>タッチ</translation>
    </message>
    <message>
        <source>Click me!</source>
        <translation>タッチしてください！</translation>
    </message>
</context>
<context>
    <name>FormListAssignment</name>
    <message>
        <source>Assignment</source>
        <translation>足環割当</translation>
    </message>
    <message>
        <source>Association Number:</source>
        <translation>足環番号:</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>電子足環番号:</translation>
    </message>
    <message>
        <source>Scanning....</source>
        <translation>スキャン中....</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: assigns the electronic ring just read to the chosen pigeon (the usual OK button; &quot;Click &lt;OK&gt; to assign!&quot; names it).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>FormLogs</name>
    <message>
        <source>System Logs</source>
        <translation>システムログ</translation>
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
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
</context>
<context>
    <name>FormMarking</name>
    <message>
        <source>Race Information</source>
        <translation>レース情報</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>レースコード:</translation>
    </message>
    <message>
        <source>NO.001</source>
        <translation>NO.001</translation>
    </message>
    <message>
        <source>Liberation Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Liberation Date:</source>
        <translation>放鳩日:</translation>
    </message>
    <message>
        <source>7/11/2014</source>
        <translation>7/11/2014</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>レース持ち寄り</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Assoc Number</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>雌雄</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>羽色</translation>
    </message>
    <message>
        <source>E-Ring Number</source>
        <translation>電子足環番号</translation>
    </message>
    <message>
        <source>Pigeons...</source>
        <translation>鳩一覧...</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Enable Upload</source>
        <translation>アップロードを有効化</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>待機中...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Press &lt;Start&gt; to mark!</source>
        <translation>&lt;開始&gt;を押して持ち寄りを開始！</translation>
    </message>
    <message>
        <source>Pigeon already marked!</source>
        <translation>この鳩は持ち寄り済みです！</translation>
    </message>
    <message>
        <source>Pigeon is marking...</source>
        <translation>持ち寄り登録中...</translation>
    </message>
    <message>
        <source>Pigeon number is invalid!</source>
        <translation>鳩の番号が無効です！</translation>
    </message>
    <message>
        <source>Pigeon mark is OK!</source>
        <translation>持ち寄り登録完了！</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>持ち寄り</translation>
    </message>
    <message>
        <source>Remark is disabled!</source>
        <translation>再持ち寄りは無効です！</translation>
    </message>
    <message>
        <source>Print right now?</source>
        <translation>今すぐ印刷しますか？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>レースは終了しています！</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>レース参加鳩</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>印刷完了！</translation>
    </message>
    <message>
        <source>Printing....</source>
        <translation>印刷中....</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Race is running!</source>
        <translation>レース進行中です！</translation>
    </message>
</context>
<context>
    <name>FormMarkingSelectRace</name>
    <message>
        <source>Select Race to Mark</source>
        <translation>持ち寄るレースを選択</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>レースコード</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>放鳩地</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>放鳩時刻</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>持ち寄り数</translation>
    </message>
    <message>
        <source>Race is close!</source>
        <translation>レースは終了しています！</translation>
    </message>
    <message>
        <source>Club system is not authed!</source>
        <translation>クラブシステムが認証されていません！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>FormMember</name>
    <message>
        <source>Fancier Information</source>
        <translation>会員情報</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>氏名:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>市町村:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>連絡先:</translation>
    </message>
    <message>
        <source>Association:</source>
        <translation>協会:</translation>
    </message>
    <message>
        <source>Club Code:</source>
        <translation>クラブコード:</translation>
    </message>
    <message>
        <source>Loft number:</source>
        <translation>鳩舎番号:</translation>
    </message>
    <message>
        <source>Loft cordination:</source>
        <translation>鳩舎座標:</translation>
    </message>
    <message>
        <source>Pigeon Information</source>
        <translation>鳩情報</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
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
        <translation>雌雄:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>Liber Code:</source>
        <translation>放鳩コード:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Liber Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>電子足環</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to Re-upload!</source>
        <translation> 再アップロードしてよろしいですか？</translation>
    </message>
    <message>
        <source>UpLd</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived and its arrival has been uploaded to the server. A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>送信済</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon has arrived home (its arrival is not uploaded yet). A &quot;*&quot; may stand in front of it (arrival SMS sent).</extracomment>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Train</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon wears an electronic ring and is not basketed for a race: ready for a training flight.</extracomment>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon was basketed, but its race has been stopped without its arrival. A &quot;*&quot; may stand in front of it.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Race</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed and its race is under way (basketing closed, the pigeon not home yet).</extracomment>
        <translation>飛翔中</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Member list, status column (narrow: about 60 px, keep it as short as the English): the pigeon is basketed (marked) for a race whose basketing is still open.</extracomment>
        <translation>持ち寄り</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>FormMorlanConnect</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>No club system connected.</source>
        <translation>クラブシステムが接続されていません。</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Connect To PC</source>
        <translation>PCに接続</translation>
    </message>
    <message>
        <source>Ring Assignment</source>
        <translation>足環割当</translation>
    </message>
    <message>
        <source>Race Marking</source>
        <translation>レース持ち寄り</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>鳩管理</translation>
    </message>
    <message>
        <source>Race Manager</source>
        <translation>レース管理</translation>
    </message>
    <message>
        <source>Disconnect from club...</source>
        <translation>クラブから切断中...</translation>
    </message>
    <message>
        <source>You have connected to club system.</source>
        <translation>クラブシステムに接続しました。</translation>
    </message>
    <message>
        <source>Authorization passed!</source>
        <translation>認証に成功しました！</translation>
    </message>
    <message>
        <source>You have connected to Quarvelo club system.</source>
        <translation>Quarveloクラブシステムに接続しました。</translation>
    </message>
    <message>
        <source>Please present your key
</source>
        <translation>キーをかざしてください
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Find some pigeons are racing!</source>
        <translation>レース中の鳩があります！</translation>
    </message>
</context>
<context>
    <name>FormNomination</name>
    <message>
        <source>Pigeon Nomination</source>
        <translation>鳩の指定</translation>
    </message>
    <message>
        <source>race:</source>
        <translation>レース:</translation>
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
        <translation>指定解除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース</translation>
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
        <translation>鳩を選択してください！</translation>
    </message>
</context>
<context>
    <name>FormPcConnect</name>
    <message>
        <source>Connecting ...</source>
        <translation>接続中 ...</translation>
    </message>
</context>
<context>
    <name>FormPigeonList</name>
    <message>
        <source>Pigeon List</source>
        <translation>鳩管理</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>電子足環</translation>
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
        <translation>雌雄:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>最終更新:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>割当</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>持ち寄り取消</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>割当解除</translation>
    </message>
    <message>
        <source>Please confirm you want to unassign this pigeon!</source>
        <translation>この鳩の割当を解除してよろしいですか？</translation>
    </message>
    <message>
        <source>Please confirm you want to delete this pigeon!</source>
        <translation>この鳩を削除してよろしいですか？</translation>
    </message>
    <message>
        <source>Please confirm you want to unmark this pigeon!</source>
        <translation>この鳩の持ち寄りを取り消してよろしいですか？</translation>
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
        <translation>足環割当</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>割当</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>割当解除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>E-ring</source>
        <translation>電子足環</translation>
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
        <translation>雌雄:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>last update time:</source>
        <translation>最終更新:</translation>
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
        <translation>この鳩の割当を解除してよろしいですか？</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>印刷完了！</translation>
    </message>
    <message>
        <source>Report head</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Report record</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Report tailer</source>
        <translation>フッター</translation>
    </message>
</context>
<context>
    <name>FormRace</name>
    <message>
        <source>Race List</source>
        <translation>レース管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Race Code</source>
        <translation>レースコード</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>放鳩地</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>放鳩時刻</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>FormRaceDetail</name>
    <message>
        <source>Race Information</source>
        <translation>レース情報</translation>
    </message>
    <message>
        <source>Race Code:</source>
        <translation>レースコード:</translation>
    </message>
    <message>
        <source>Libe Site:</source>
        <translation>放鳩地:</translation>
    </message>
    <message>
        <source>Libe Time:</source>
        <translation>放鳩時刻:</translation>
    </message>
    <message>
        <source>Club Id:</source>
        <translation>クラブID:</translation>
    </message>
    <message>
        <source>Total pigeons:</source>
        <translation>鳩の総数:</translation>
    </message>
    <message>
        <source>Mark Time:</source>
        <translation>持ち寄り:</translation>
    </message>
    <message>
        <source>Arrive Time:</source>
        <extracomment>Race detail at the club: label of the time of the clock-off after the race, when the club system struck this clock (the strike time, printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival time: the pigeons&apos; arrivals are listed on the same screen.</extracomment>
        <translation>締切時刻:</translation>
    </message>
    <message>
        <source>Arrive</source>
        <extracomment>Race detail at the club, button: the clock-off after the race. The club system strikes this clock: its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Not a pigeon&apos;s arrival and not the start of the arrivals (the pigeons&apos; arrivals are listed on the same screen): use the fanciers&apos; word for the clock-off (striking or opening the clock at the club).</extracomment>
        <translation>締切処理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Not arrived</source>
        <translation>未帰還</translation>
    </message>
    <message>
        <source>Total back:</source>
        <translation>帰還数:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Assoc Num</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>帰還時刻</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please confirm arrival process for this race!
Race Code:</source>
        <extracomment>Question before the clock-off after the race (the button &quot;Arrive&quot;): the club system strikes this clock, its time is read and kept as the race&apos;s strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon&apos;s arrival and not the start of the arrivals. The race code follows on the next line.</extracomment>
        <translation>このレースの締切処理を実行してよろしいですか？
レースコード:</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source> Please confirm you want to delete this race!</source>
        <translation> このレースを削除してよろしいですか？</translation>
    </message>
    <message>
        <source> Please confirm you want to stop this race!
</source>
        <translation> このレースを終了してよろしいですか？
</translation>
    </message>
    <message>
        <source>LoftTime:%1
ClubTime:%2</source>
        <translation>鳩舎時刻:%1
クラブ時刻:%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unknow Exception!</source>
        <translation>不明な例外！</translation>
    </message>
    <message>
        <source>Race Pigeons</source>
        <translation>レース参加鳩</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Print OK!</source>
        <translation>印刷完了！</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>不明な例外！</translation>
    </message>
    <message>
        <source>GSM is offline, upload failed!</source>
        <translation>GSMがオフラインのため、アップロードできません！</translation>
    </message>
    <message>
        <source>Uploading ...</source>
        <translation>アップロード中 ...</translation>
    </message>
    <message>
        <source>Upload OK!</source>
        <translation>アップロード完了！</translation>
    </message>
</context>
<context>
    <name>FormRingTest</name>
    <message>
        <source>Ring Test</source>
        <translation>足環テスト</translation>
    </message>
    <message>
        <source>E-Ring Number:</source>
        <translation>電子足環番号:</translation>
    </message>
    <message>
        <source>--------</source>
        <translation>--------</translation>
    </message>
    <message>
        <source>Assoc Code:</source>
        <extracomment>Ring test: label of the ring number (association number) of the pigeon whose electronic ring was read. Not a code of the association: on the Add Race screen the same English text labels the association code.</extracomment>
        <translation>足環番号:</translation>
    </message>
    <message>
        <source>Waiting for ring...</source>
        <translation>足環を待っています...</translation>
    </message>
    <message>
        <source>Check successfully!</source>
        <translation>確認成功！</translation>
    </message>
</context>
<context>
    <name>FormSmsTest</name>
    <message>
        <source>Enter Phone Number:</source>
        <translation>電話番号を入力:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please input phonecode!</source>
        <translation>電話番号を入力してください！</translation>
    </message>
    <message>
        <source>Gsm is not online!</source>
        <translation>GSMがオフラインです！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Sms has sent!</source>
        <translation>SMSを送信しました！</translation>
    </message>
</context>
<context>
    <name>FormSystem</name>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>SN#:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>ヤード</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Landing Board Information</source>
        <translation>アンテナ情報</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna reports a fault. A status word, not an error message.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Landing antennas table, state column (80 px): this antenna works normally. A status word (as &quot;normal&quot; or &quot;in order&quot;), not the OK button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Save OK!
The screens change to the new language
when the clock starts again.</source>
        <extracomment>After saving a language other than the one the screens show: saved, but the screens keep their language until the program starts again (the clock switched off and on, or restarted). Three lines in a box that does not wrap; each line within about 440 px at 18 px.</extracomment>
        <translation>保存しました！
新しい言語は、時計を次に
起動したときに表示されます。</translation>
    </message>
</context>
<context>
    <name>FormTest</name>
    <message>
        <source>  Calibrate</source>
        <translation>  タッチ補正</translation>
    </message>
    <message>
        <source>  LCD      </source>
        <translation>  液晶画面   </translation>
    </message>
    <message>
        <source>  ERing    </source>
        <translation>  電子足環   </translation>
    </message>
    <message>
        <source>  SMS      </source>
        <translation>  SMS      </translation>
    </message>
    <message>
        <source>  Logs     </source>
        <translation>  ログ       </translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Please confirm you want to calibrate!</source>
        <translation> タッチ補正を実行してよろしいですか？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can not remove calibration file!</source>
        <translation>補正ファイルを削除できません！</translation>
    </message>
</context>
<context>
    <name>FormTime</name>
    <message>
        <source>Club System Time</source>
        <translation>クラブシステム時刻</translation>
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
        <translation>時</translation>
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
        <translation>クラブシステム時刻を手動設定</translation>
    </message>
    <message>
        <source>Synchronize Device Time</source>
        <translation>デバイス時刻を同期</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日付が無効です！</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Set time successfully!</source>
        <translation>時刻を設定しました！</translation>
    </message>
    <message>
        <source>Can not get time!</source>
        <translation>時刻を取得できません！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Synchronize successfully!</source>
        <translation>同期しました！</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>同期中...</translation>
    </message>
</context>
<context>
    <name>FormTrain</name>
    <message>
        <source>Training</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Not Arrived</source>
        <translation>未帰還</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>Liber Time:</source>
        <translation>放鳩時刻:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AssocNum</source>
        <translation>足環番号</translation>
    </message>
    <message>
        <source>Back Time</source>
        <translation>帰還時刻</translation>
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
        <translation>訓練開始</translation>
    </message>
    <message>
        <source>Lib Site</source>
        <translation>放鳩地</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離:</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>キロメートル</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Lib Time</source>
        <translation>放鳩時刻</translation>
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
        <translation>時</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>ヤード</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>日付が無効です！</translation>
    </message>
    <message>
        <source>Invalid distance!</source>
        <translation>距離が無効です！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Pigeon Back</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival clocked at the loft (its ring read by the landing antenna).</extracomment>
        <translation>帰還</translation>
    </message>
    <message>
        <source>Internet Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server over the mobile data link.</extracomment>
        <translation>ネット送信</translation>
    </message>
    <message>
        <source>SMS Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon&apos;s arrival sent to the server by SMS.</extracomment>
        <translation>SMS送信</translation>
    </message>
    <message>
        <source>Power on</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched on.</extracomment>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Time Verify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s time was set (by hand, from the mobile network or at basketing from the club system).</extracomment>
        <translation>時刻修正</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a pigeon was basketed (marked) for a race at the club.</extracomment>
        <translation>持ち寄り</translation>
    </message>
    <message>
        <source>Unassignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was taken off a pigeon (unassigned).</extracomment>
        <translation>足環割当解除</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was deleted from the clock.</extracomment>
        <translation>レース削除</translation>
    </message>
    <message>
        <source>Modify Params</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock&apos;s communication settings (upload, SMS, server) were changed.</extracomment>
        <translation>設定変更</translation>
    </message>
    <message>
        <source>SMS Notify</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an arrival notice was sent by SMS to a phone number of the notify list.</extracomment>
        <translation>SMS通知</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the clock was switched off.</extracomment>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Mark Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): the basketing of a race was sent to the server.</extracomment>
        <translation>持ち寄り送信</translation>
    </message>
    <message>
        <source>Close Upload</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): a race was closed and its clock-off times sent to the server.</extracomment>
        <translation>終了送信</translation>
    </message>
    <message>
        <source>Assignment</source>
        <extracomment>Event-log type (a list column of about 140 px, keep it short): an electronic ring was assigned to a pigeon.</extracomment>
        <translation>足環割当</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>Event-log type (a list column of about 140 px) of an entry without a name of its own: &quot;Unknown&quot;.</extracomment>
        <translation>不明</translation>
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
        <translation>電源が外れました！ 
シャットダウン中 ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unknown Exception!</source>
        <translation>不明な例外！</translation>
    </message>
    <message>
        <source>OS version mispatch!</source>
        <translation>OSバージョンが一致しません！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Upgrade to </source>
        <translation>アップグレード完了: </translation>
    </message>
    <message>
        <source>The services did not start:
%1</source>
        <translation>サービスが起動しませんでした:
%1</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held.
They are kept with their times and
stored once the database can be written.</source>
        <translation>帰還記録を保存できません: %1件保留中。
時刻とともに保持され、データベースに
書き込めるようになり次第保存されます。</translation>
    </message>
    <message>
        <source>Close GUI</source>
        <translation>画面を終了</translation>
    </message>
    <message>
        <source>Stop RF Service...</source>
        <translation>RFサービス停止中...</translation>
    </message>
    <message>
        <source>Stop GSM Service...</source>
        <translation>GSMサービス停止中...</translation>
    </message>
    <message>
        <source>Stop Pigeon Service...</source>
        <translation>鳩サービス停止中...</translation>
    </message>
    <message>
        <source>Stop Sound Service...</source>
        <translation>サウンドサービス停止中...</translation>
    </message>
    <message>
        <source>Stop Communication Service...</source>
        <translation>通信サービス停止中...</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>シャットダウン中...</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Arrivals cannot be stored: %1 held,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>帰還記録を保存できません: %1件保留中、
うち%2件はメモリのみ: 時計の電源を
切ると失われます。</translation>
    </message>
    <message>
        <source>The database cannot be used:
%1
Rings are still read and held.
Have the clock serviced.</source>
        <translation>データベースを使用できません:
%1
足環の読み取りと保留は続きます。
時計の点検を依頼してください。</translation>
    </message>
    <message>
        <source>Arrivals are being stored: %1 left,
%2 of them in memory only: they are
lost if the clock is switched off.</source>
        <translation>帰還記録を保存中です: 残り%1件、
うち%2件はメモリのみ: 時計の電源を
切ると失われます。</translation>
    </message>
    <message>
        <source>Connector: no answer at Channel %1.
Check its channel under Communication.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, &quot;Connector&quot; on the Communication screen) answers on its cable, but not at the channel set for it there (&quot;Channel %1&quot;, as that screen names it). Tell the fancier to check that setting.</extracomment>
        <translation>コネクタ：チャンネル%1で応答がありません。
通信画面でチャンネルを確認してください。</translation>
    </message>
    <message>
        <source>Connector at Channel %1 does not answer.
Check its cable and that it is on.</source>
        <extracomment>Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club&apos;s connector (the reader of the landing boards on the club cable, set to &quot;Channel %1&quot; under &quot;Connector&quot; on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.</extracomment>
        <translation>コネクタ（チャンネル%1）が応答しません。
ケーブルと電源を確認してください。</translation>
    </message>
    <message>
        <source>Storing arrivals</source>
        <extracomment>Title of the box that counts the arrivals being written to the database after a hold, while some of them are still in memory only. Bold, one line of at most 461 pixels.</extracomment>
        <translation>帰還記録を保存中</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Member Data</source>
        <translation>会員データ</translation>
    </message>
    <message>
        <source>Pigeon Manager</source>
        <translation>鳩管理</translation>
    </message>
    <message>
        <source>Training Data</source>
        <translation>訓練データ</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Club Manager</source>
        <translation>クラブ管理</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>System Test</source>
        <translation>システムテスト</translation>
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
        <translation>スキャン中...</translation>
    </message>
    <message>
        <source>Unauthorized E-ring!</source>
        <translation>未認証の電子足環です！</translation>
    </message>
    <message>
        <source>This e-ring is already assigned!</source>
        <translation>この電子足環は割当済みです！</translation>
    </message>
    <message>
        <source>Click &lt;OK&gt; to assign!</source>
        <extracomment>Tip on the ring-assignment screens once a free electronic ring is read: &quot;&lt;OK&gt;&quot; names the OK button beside it, so write it as that button&apos;s text in angle brackets.</extracomment>
        <translation>&lt;OK&gt;を押して割当！</translation>
    </message>
</context>
</TS>

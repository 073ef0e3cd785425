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
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM hh:mm:ss</source>
        <translation>MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Click %1</source>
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
        <translation>電話番号%1が無効です。
数字のみ、最大%2桁で、
先頭に+を付けることができます。</translation>
    </message>
    <message>
        <source>Invalid APN:
only unaccented letters, digits
and signs, without double quotes.</source>
        <translation>APNが無効です。
使えるのは半角の英字・数字・記号のみで、
ダブルクォートは使えません。</translation>
    </message>
    <message>
        <source>Invalid APN:
user and password
at most %1 characters each.</source>
        <translation>APNが無効です。
ユーザー名とパスワードは
それぞれ最大%1文字です。</translation>
    </message>
    <message>
        <source>Invalid APN:
at most %1 characters.</source>
        <translation>APNが無効です。
最大%1文字です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
</context>
<context>
    <name>FormMessage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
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
        <translation>締切時刻:</translation>
    </message>
    <message>
        <source>Arrive</source>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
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
        <translation>                      QUARVELO - Assignment Ring List                        </translation>
    </message>
    <message>
        <source>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </source>
        <translation>No.|       Bird        |Color| E-ring |No.|       Bird        |Color| E-ring </translation>
    </message>
    <message>
        <source> Signed Member:               Club:                Clock Checked:            </source>
        <translation> Signed Member:               Club:                Clock Checked:            </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>|                      QUARVELO  -  Race Marked List                        |</source>
        <translation>|                      QUARVELO  -  Race Marked List                        |</translation>
    </message>
    <message>
        <source>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </source>
        <translation>No.|       Bird         | e-Ring |Sex | Color  | Day     Time   | Nom.       </translation>
    </message>
    <message>
        <source>deleted!</source>
        <translation>deleted!</translation>
    </message>
    <message>
        <source>Total Marked: </source>
        <translation>Total Marked: </translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race in Progress List                     |</source>
        <translation>|                    QUARVELO  -  Race in Progress List                     |</translation>
    </message>
    <message>
        <source>|                    QUARVELO  -  Race Finalization List                    |</source>
        <translation>|                    QUARVELO  -  Race Finalization List                    |</translation>
    </message>
    <message>
        <source>TOTAL BASKETED: </source>
        <translation>TOTAL BASKETED: </translation>
    </message>
    <message>
        <source>TOTAL ARRIVED: </source>
        <translation>TOTAL ARRIVED: </translation>
    </message>
    <message>
        <source>   |                   |        |    |     |    Arrival    |   | Secret Num  </source>
        <translation>   |                   |        |    |     |    Arrival    |   | Secret Num  </translation>
    </message>
    <message>
        <source>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </source>
        <translation>No.|       Bird        | e-Ring |Sex |Color| Day    Time   |Nom|   Checked   </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>CLUB: </source>
        <translation>CLUB: </translation>
    </message>
    <message>
        <source>CLOCK No: </source>
        <translation>CLOCK No: </translation>
    </message>
    <message>
        <source>PRINTED: </source>
        <translation>PRINTED: </translation>
    </message>
    <message>
        <source>MEMBER: </source>
        <translation>MEMBER: </translation>
    </message>
    <message>
        <source>LOFT No: </source>
        <translation>LOFT No: </translation>
    </message>
    <message>
        <source>TELEPHONE: </source>
        <translation>TELEPHONE: </translation>
    </message>
    <message>
        <source>ADDRESS: </source>
        <translation>ADDRESS: </translation>
    </message>
    <message>
        <source>TIME SET:       </source>
        <translation>TIME SET:       </translation>
    </message>
    <message>
        <source>MEMBER&apos;S CLOCK: </source>
        <translation>MEMBER&apos;S CLOCK: </translation>
    </message>
    <message>
        <source>STRIKE SET:     </source>
        <translation>STRIKE SET:     </translation>
    </message>
    <message>
        <source>VERSION:        </source>
        <translation>VERSION:        </translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC-</source>
        <translation>TIME ZONE:      UTC-</translation>
    </message>
    <message>
        <source>TIME ZONE:      UTC+</source>
        <translation>TIME ZONE:      UTC+</translation>
    </message>
    <message>
        <source>ASSOC CODE: </source>
        <translation>ASSOC CODE: </translation>
    </message>
    <message>
        <source>RACE CODE: </source>
        <translation>RACE CODE: </translation>
    </message>
    <message>
        <source>MARKER ID: </source>
        <translation>MARKER ID: </translation>
    </message>
    <message>
        <source>KEY CODE: </source>
        <translation>KEY CODE: </translation>
    </message>
    <message>
        <source>LIBER CODE: </source>
        <translation>LIBER CODE: </translation>
    </message>
    <message>
        <source>LIBER SITE: </source>
        <translation>LIBER SITE: </translation>
    </message>
    <message>
        <source> H  </source>
        <translation> H  </translation>
    </message>
    <message>
        <source> C  </source>
        <translation> C  </translation>
    </message>
    <message>
        <source>Total hens: </source>
        <translation>Total hens: </translation>
    </message>
    <message>
        <source>Total cocks: </source>
        <translation>Total cocks: </translation>
    </message>
    <message>
        <source>Yearlings: </source>
        <translation>Yearlings: </translation>
    </message>
    <message>
        <source>All entered pigeons have been fully vaccinated against Paramyxovirus and are </source>
        <translation>All entered pigeons have been fully vaccinated against Paramyxovirus and are </translation>
    </message>
    <message>
        <source>registered in my name.</source>
        <translation>registered in my name.</translation>
    </message>
    <message>
        <source>Signed Member:         Flyer:            Club:           Clock Checked:      </source>
        <translation>Signed Member:         Flyer:            Club:           Clock Checked:      </translation>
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
        <translation>&lt;OK&gt;を押して割当！</translation>
    </message>
</context>
</TS>

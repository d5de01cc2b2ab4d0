<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Memory channels</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>VFO / Call / Repeater</source>
        <translation>VFO / コール / レピーター</translation>
    </message>
    <message>
        <source>%1, decimals</source>
        <translation>%1 (小数部)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Branding</name>
    <message>
        <source>Korvax TQ-380 Clone Utility</source>
        <translation>Korvax TQ-380 クローンユーティリティ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright (C) Korvax. All rights reserved.</source>
        <translation>Korvax が著作権を有します。無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without authorisation is prohibited.</source>
        <translation>警告: このプログラムは著作権法で保護されています。許可なく本プログラムの全部または一部を複製または頒布することは禁じられています。</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ｽﾃｯﾌﾟ</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>ﾄｰﾝ</translation>
    </message>
    <message>
        <source>TxTone</source>
        <translation>送信ﾄｰﾝ</translation>
    </message>
    <message>
        <source>RxTone</source>
        <translation>受信ﾄｰﾝ</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>ｼﾌﾄ</translation>
    </message>
    <message>
        <source>ShiftFreq.</source>
        <translation>ｼﾌﾄ幅</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>BSV</source>
        <translation>節電</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>ｸﾛｯｸ</translation>
    </message>
    <message>
        <source>BCLO</source>
        <translation>BCLO</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>-Shift</source>
        <translation>-ｼﾌﾄ</translation>
    </message>
    <message>
        <source>+Shift</source>
        <translation>+ｼﾌﾄ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ｵﾌ</translation>
    </message>
    <message>
        <source>On1</source>
        <translation>ｵﾝ1</translation>
    </message>
    <message>
        <source>On2</source>
        <translation>ｵﾝ2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ｵﾝ</translation>
    </message>
    <message>
        <source>on1</source>
        <translation>ｵﾝ1</translation>
    </message>
    <message>
        <source>on2</source>
        <translation>ｵﾝ2</translation>
    </message>
    <message>
        <source>Lo</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>ChannelEditing</name>
    <message>
        <source>CLEAR OK</source>
        <translation>クリアの確認</translation>
    </message>
    <message>
        <source>Are you sure that you want to do the clear?</source>
        <translation>選択したチャンネルをクリアしますか?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all memory?</source>
        <translation>すべてのメモリーをクリアしますか?</translation>
    </message>
</context>
<context>
    <name>ChannelGridModel</name>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2: %3</translation>
    </message>
</context>
<context>
    <name>CloneFileFilter</name>
    <message>
        <source>Korvax TQ-380 Clone Files (*.380);;All Files (*)</source>
        <translation>Korvax TQ-380 クローンファイル (*.380);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>CsvFileFilter</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>left out: </source>
        <translation>取り込まない: </translation>
    </message>
    <message>
        <source>adapted: </source>
        <translation>変換して取り込む: </translation>
    </message>
    <message>
        <source>replaces: </source>
        <translation>置き換える: </translation>
    </message>
</context>
<context>
    <name>CsvReason</name>
    <message>
        <source>%1 fields, the header has %2</source>
        <translation>フィールドが %1 個あります。見出し行は %2 個です</translation>
    </message>
    <message>
        <source>no free channel is left from channel %1 on</source>
        <translation>チャンネル %1 から後に空きチャンネルがありません</translation>
    </message>
    <message>
        <source>is not a channel number 0 to 199 (--pack places the rows in free channels)</source>
        <translation>0 から 199 のチャンネル番号ではありません (--pack を使うと空きチャンネルに詰めて入れます)</translation>
    </message>
    <message>
        <source>names a channel already imported from line %1</source>
        <translation>%1 行目ですでに取り込んだチャンネルです</translation>
    </message>
    <message>
        <source>placed in channel %1</source>
        <translation>チャンネル %1 に入れます</translation>
    </message>
    <message>
        <source>is not a channel number 0 to 199</source>
        <translation>0 から 199 のチャンネル番号ではありません</translation>
    </message>
    <message>
        <source>names a channel already given on line %1</source>
        <translation>%1 行目ですでに指定したチャンネルです</translation>
    </message>
    <message>
        <source>is not a tone of the radio&apos;s 39-tone list</source>
        <translation>無線機の 39 トーンの一覧にないトーンです</translation>
    </message>
    <message>
        <source>is not one of the radio&apos;s 104 DCS codes</source>
        <translation>無線機の 104 個の DCS 番号のどれでもありません</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>%1 のどれでもありません</translation>
    </message>
    <message>
        <source>a frequency is needed</source>
        <translation>周波数が必要です</translation>
    </message>
    <message>
        <source>is not a frequency in MHz</source>
        <translation>MHz 単位の周波数ではありません</translation>
    </message>
    <message>
        <source>is outside the band %1</source>
        <translation>バンド %1 の範囲外です</translation>
    </message>
    <message>
        <source>is not on the 5 kHz or 12.5 kHz raster</source>
        <translation>5 kHz または 12.5 kHz の刻みに合っていません</translation>
    </message>
    <message>
        <source>is not %1, the step the channel edit dialog gives this frequency</source>
        <translation>メモリーチャンネルの設定変更でこの周波数に決まる周波数ステップ %1 ではありません</translation>
    </message>
    <message>
        <source>replaced by %1, the step of the frequency</source>
        <translation>周波数で決まる周波数ステップ %1 に置き換えます</translation>
    </message>
    <message>
        <source>is not an offset of 0 to 99.9950 MHz</source>
        <translation>0 から 99.9950 MHz のオフセット周波数ではありません</translation>
    </message>
    <message>
        <source>is not on the 12.5 kHz raster of the step</source>
        <translation>周波数ステップの 12.5 kHz の刻みに合っていません</translation>
    </message>
    <message>
        <source>is not on the 5 kHz raster of the step</source>
        <translation>周波数ステップの 5 kHz の刻みに合っていません</translation>
    </message>
    <message>
        <source>is a cross mode this radio cannot represent (only Tone-&gt;Tone)</source>
        <translation>この無線機では表せないクロスモードです (Tone-&gt;Tone のみ)</translation>
    </message>
    <message>
        <source>differs from DtcsCode; this radio has one DCS code</source>
        <translation>DtcsCode と違います。この無線機の DCS 番号は 1 つだけです</translation>
    </message>
    <message>
        <source>is a polarity this radio cannot represent (only NN)</source>
        <translation>この無線機では表せない極性です (NN のみ)</translation>
    </message>
    <message>
        <source>is longer than 6 characters</source>
        <translation>6 文字より長い名前です</translation>
    </message>
    <message>
        <source>has a character outside the radio&apos;s name characters</source>
        <translation>無線機の名前に使えない文字があります</translation>
    </message>
    <message>
        <source>dropped the characters the radio cannot show, leaving &quot;%1&quot;</source>
        <translation>無線機で表示できない文字を除いて「%1」にします</translation>
    </message>
    <message>
        <source>cut to 6 characters, &quot;%1&quot;</source>
        <translation>6 文字に切り詰めて「%1」にします</translation>
    </message>
    <message>
        <source>taken as FM, the one FM mode of this radio</source>
        <translation>この無線機のただ一つの FM モードである FM として扱います</translation>
    </message>
    <message>
        <source>is a mode this radio does not have (only FM)</source>
        <translation>この無線機にないモードです (FM のみ)</translation>
    </message>
    <message>
        <source>is neither a power in watts nor a power level</source>
        <translation>ワット単位の出力でも出力レベルでもありません</translation>
    </message>
    <message>
        <source>mapped to %1 by its order among the powers of the file</source>
        <translation>ファイル内の出力の大きさの順から %1 にします</translation>
    </message>
    <message>
        <source>is not a channel number 0 to 199 (Fill from channel places the rows in free channels)</source>
        <translation>0 から 199 のチャンネル番号ではありません (「詰めて入れる開始チャンネル」を使うと空きチャンネルに詰めて入れます)</translation>
    </message>
    <message>
        <source>channel %1 &quot;%2&quot; %3 MHz by &quot;%4&quot; %5 MHz</source>
        <translation>チャンネル %1 の &quot;%2&quot; %3 MHz を &quot;%4&quot; %5 MHz に</translation>
    </message>
</context>
<context>
    <name>EditRefusal</name>
    <message>
        <source>Channel 199 is in use. Clear it or delete a row before inserting one.</source>
        <translation>チャンネル 199 が使われています。行を挿入する前に、チャンネル 199 をクリアするか行を削除してください。</translation>
    </message>
    <message>
        <source>The pasted channels do not fit: they would go past channel 199.</source>
        <translation>貼り付けるチャンネルが入りきりません: チャンネル 199 を超えてしまいます。</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>クリップボードにチャンネルの行がありません。</translation>
    </message>
    <message>
        <source>A pasted row without a header row has more cells than the export&apos;s columns.</source>
        <translation>見出し行のない貼り付けに、エクスポートの列より多いセルを持つ行があります。</translation>
    </message>
    <message>
        <source>The clipboard does not hold channels this program can paste.</source>
        <translation>クリップボードの内容は、このプログラムで貼り付けられるチャンネルではありません。</translation>
    </message>
    <message>
        <source>Pasted rows without a header row are read in the export&apos;s column order: Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, BatterySave, ClockShift, BusyLockout. Paste the header row with them, or a frequency column and a name column.</source>
        <translation>見出し行のない貼り付けは、書き出しと同じ列の順に読みます: Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, BatterySave, ClockShift, BusyLockout。見出し行もいっしょに貼り付けるか、周波数の列と名前の列を貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>Communication Error</source>
        <comment>explanation below the fixed text</comment>
        <translation>無線機との通信に失敗しました。ケーブルの接続と、無線機がクローンモードになっていることを確認してください。</translation>
    </message>
    <message>
        <source>COM Port Error</source>
        <comment>explanation below the fixed text</comment>
        <translation>COM ポートを使えませんでした。ポートの設定とケーブルを確認してください。</translation>
    </message>
    <message>
        <source>Data Error</source>
        <comment>explanation below the fixed text</comment>
        <translation>クローンファイルの内容が正しくありません。</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <comment>explanation below the fixed text</comment>
        <translation>ファイルを開く、読み込む、または書き込むことができませんでした。</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <comment>explanation below the fixed text</comment>
        <translation>書き込んだデータと無線機のデータが一致しません。</translation>
    </message>
    <message>
        <source>Save changes to settings?</source>
        <comment>explanation below the fixed text</comment>
        <translation>設定の変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>GridCellDelegate</name>
    <message>
        <source>Editing %1 of %2</source>
        <translation>%2 の %1 を編集中</translation>
    </message>
    <message>
        <source>The frequency lies outside the band of this radio %1.</source>
        <translation>周波数がこの無線機のバンド %1 の外です。</translation>
    </message>
    <message>
        <source>Type the frequency in MHz with up to four decimals, as 145.5000.</source>
        <translation>周波数は MHz で小数点以下 4 桁まで入力してください (例: 145.5000)。</translation>
    </message>
    <message>
        <source>Type the offset in MHz with up to four decimals, as 0.6000.</source>
        <translation>オフセットは MHz で小数点以下 4 桁まで入力してください (例: 0.6000)。</translation>
    </message>
    <message>
        <source>A name holds up to six capital letters, digits, blanks and the signs # $ ( ) * + - / = \ _.</source>
        <translation>名前に使えるのは 6 文字までの英大文字、数字、空白と記号 # $ ( ) * + - / = \ _ です。</translation>
    </message>
    <message>
        <source>This cell cannot be changed here.</source>
        <translation>このセルはここでは変更できません。</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>TQ-380 User Guide</source>
        <translation>TQ-380 ユーザーガイド</translation>
    </message>
    <message>
        <source>The user guide is not installed. Looked in:
%1</source>
        <translation>ユーザーガイドが見つかりません。次の場所を探しました:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryStep</name>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Modify Selected</source>
        <translation>一括変更</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>行の挿入</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV インポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み出し</translation>
    </message>
</context>
<context>
    <name>MemoryPage</name>
    <message>
        <source>Read Memory</source>
        <translation>メモリー読出</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>メモリー書込</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Write Changes</source>
        <translation>変更分の書き込み</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>OutcomeLine</name>
    <message>
        <source>Read Settings</source>
        <translation>設定読み出し</translation>
    </message>
    <message>
        <source>Read Memory</source>
        <translation>メモリー読み出し</translation>
    </message>
    <message>
        <source>Read ALL</source>
        <translation>すべて読み出し</translation>
    </message>
    <message>
        <source>Write Settings</source>
        <translation>設定書き込み</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>メモリー書き込み</translation>
    </message>
    <message>
        <source>Write ALL</source>
        <translation>すべて書き込み</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>無線機と比較</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <translation>%1が終わりました</translation>
    </message>
    <message>
        <source>%1 finished: %2</source>
        <translation>%1が終わりました: %2</translation>
    </message>
    <message>
        <source>%1 finished and verified</source>
        <translation>%1が終わり、照合しました</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1に失敗しました: %2</translation>
    </message>
    <message>
        <source>%1 failed at channel %2: %3</source>
        <translation>%1はチャンネル %2 で失敗しました: %3</translation>
    </message>
    <message>
        <source>%1 failed in the settings: %2</source>
        <translation>%1は設定で失敗しました: %2</translation>
    </message>
    <message>
        <source>%1 failed at the model check: %2</source>
        <translation>%1は機種の確認で失敗しました: %2</translation>
    </message>
    <message>
        <source>%1 failed in the read-back: %2</source>
        <translation>%1は読み返しで失敗しました: %2</translation>
    </message>
    <message>
        <source>%1 cancelled at channel %2</source>
        <translation>%1はチャンネル %2 で取り消しました</translation>
    </message>
    <message>
        <source>%1: %2, image kind %3</source>
        <translation>%1: %2、イメージ種別 %3</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>channels 0-%1</source>
        <translation>チャンネル 0-%1</translation>
    </message>
    <message>
        <source>channel 0</source>
        <translation>チャンネル 0</translation>
    </message>
    <message>
        <source>settings and %1</source>
        <translation>設定と%1</translation>
    </message>
    <message>
        <source>%1; %2 were read</source>
        <translation>%1。%2を読み出しました</translation>
    </message>
    <message>
        <source>%1; %2 was read</source>
        <translation>%1。%2を読み出しました</translation>
    </message>
    <message>
        <source>%1; nothing was read</source>
        <translation>%1。何も読み出していません</translation>
    </message>
    <message>
        <source>%1; %2 were written</source>
        <translation>%1。%2を書き込みました</translation>
    </message>
    <message>
        <source>%1; %2 was written</source>
        <translation>%1。%2を書き込みました</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1; backup %2</source>
        <translation>%1。バックアップ %2</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>通信エラー</translation>
    </message>
    <message>
        <source>COM Port Error</source>
        <translation>COM ポートエラー</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <translation>照合エラー</translation>
    </message>
    <message>
        <source>Model Mismatch</source>
        <translation>機種の不一致</translation>
    </message>
</context>
<context>
    <name>PdfFileFilter</name>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Memory channels</source>
        <translation>メモリーチャンネル</translation>
    </message>
    <message>
        <source>No channels in use</source>
        <translation>使用中のチャンネルはありません</translation>
    </message>
    <message>
        <source>VFO / Call / Repeater</source>
        <translation>VFO / コール / レピーター</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Unsaved changes to a new image from %1 were not saved when the program ended.</source>
        <translation>%1 の新しいイメージへの変更は、プログラムの終了時に保存されていませんでした。</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were not saved when the program ended.</source>
        <translation>%2 の %1 への変更は、プログラムの終了時に保存されていませんでした。</translation>
    </message>
    <message>
        <source>A write to the radio was interrupted on %1. The radio may hold a mixture.</source>
        <translation>%1 に無線機への書き込みが中断されました。無線機には新旧のデータが混在しているおそれがあります。</translation>
    </message>
    <message>
        <source>It stays where it is: %1</source>
        <translation>元の場所に残してあります: %1</translation>
    </message>
    <message>
        <source>It is kept as %1</source>
        <translation>%1 として保管しました</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>A recovery copy of unsaved changes from %1 cannot be read.</source>
        <translation>%1 の未保存の変更の復元用コピーを読み込めません。</translation>
    </message>
    <message>
        <source>Restore brings the work back as a new image with unsaved changes.</source>
        <translation>「復元」を選ぶと、未保存の変更がある新しいイメージとして作業を戻します。</translation>
    </message>
    <message>
        <source>Restore brings the work back as unsaved changes to %1.</source>
        <translation>「復元」を選ぶと、%1 への未保存の変更として作業を戻します。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>後で(&amp;L)</translation>
    </message>
    <message>
        <source>Write &amp;ALL</source>
        <translation>すべて書き込み(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Read the Radio First</source>
        <translation>先に無線機を読み出す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>閉じる(&amp;D)</translation>
    </message>
    <message>
        <source>Write &amp;Settings</source>
        <translation>設定書き込み(&amp;S)</translation>
    </message>
    <message>
        <source>Write &amp;Memory</source>
        <translation>メモリー書き込み(&amp;M)</translation>
    </message>
    <message>
        <source>Write ALL</source>
        <translation>すべて書き込み</translation>
    </message>
    <message>
        <source>Write Settings</source>
        <translation>設定書き込み</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>メモリー書き込み</translation>
    </message>
    <message>
        <source>No recovery copy saved: %1</source>
        <translation>復元用コピーを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>It was %1; what was being sent is kept in the backup %2. Writing opens that backup and writes it again.</source>
        <translation>中断されたのは%1です。送信中だった内容はバックアップ %2 に残っています。書き込みを選ぶと、そのバックアップを開いてもう一度書き込みます。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Out Timer</source>
        <translation>タイムアウトタイマー</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Allow the access to :</source>
        <translation>アクセスを許可する機能:</translation>
    </message>
    <message>
        <source>Battery Type</source>
        <translation>電池の種類</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>スキャン方式</translation>
    </message>
    <message>
        <source>Tone Burst</source>
        <translation>トーンバースト</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>制限時間</translation>
    </message>
    <message>
        <source>Penalty Time</source>
        <translation>ペナルティ時間</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>待ち時間</translation>
    </message>
    <message>
        <source>First Burst</source>
        <translation>先頭送出時間</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>送出間隔</translation>
    </message>
    <message>
        <source>Keylock</source>
        <translation>キーロック</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>オートパワーオフ</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ビープ音</translation>
    </message>
    <message>
        <source>Repeater mode</source>
        <translation>レピーターモード</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>チャンネルモード</translation>
    </message>
    <message>
        <source>Scan Start</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Key Lock</source>
        <translation>キーロック</translation>
    </message>
    <message>
        <source>Monitor Function</source>
        <translation>モニター機能</translation>
    </message>
    <message>
        <source>CTCSS / DCS</source>
        <translation>CTCSS / DCS</translation>
    </message>
    <message>
        <source>Tone Burst Output</source>
        <translation>トーンバースト送出</translation>
    </message>
    <message>
        <source>Name Opration</source>
        <translation>名前の操作</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>スケルチ</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ミリ秒)</translation>
    </message>
    <message>
        <source>Ni-MH</source>
        <translation>ニッケル水素</translation>
    </message>
    <message>
        <source>Li-ion</source>
        <translation>リチウムイオン</translation>
    </message>
    <message>
        <source>5 second</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>Permanent on</source>
        <translation>常時点灯</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Korvax Clone Utility</source>
        <translation>Korvax クローンユーティリティのバージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Demo: the built-in virtual TQ-380 on %1</source>
        <translation>デモ: 内蔵の仮想 TQ-380 (%1)</translation>
    </message>
    <message>
        <source>Radio port for this run: %1</source>
        <translation>今回使う無線機のポート: %1</translation>
    </message>
</context>
<context>
    <name>tq::ui::ChannelListCommands</name>
    <message>
        <source>Row %1 of the paste (channel %2)%3</source>
        <translation>貼り付けの %1 行目 (チャンネル %2)%3</translation>
    </message>
    <message>
        <source>CLEAR OK</source>
        <translation>クリアの確認</translation>
    </message>
    <message>
        <source>Are you sure that you want to do the clear?</source>
        <translation>選択したチャンネルをクリアしますか?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the %1 selected channels?</source>
        <translation>選択した %1 個のチャンネルをクリアしますか?</translation>
    </message>
    <message>
        <source>The channels cannot be pasted: %1</source>
        <translation>チャンネルを貼り付けられません: %1</translation>
    </message>
    <message>
        <source>The clipboard holds more than %1 MB, more than a list of channels can be; nothing was pasted.</source>
        <translation>クリップボードの内容が %1 MB を超えています。チャンネルの一覧としては大きすぎるため、何も貼り付けませんでした。</translation>
    </message>
    <message>
        <source>There is not enough memory to paste the clipboard; nothing was pasted.</source>
        <translation>クリップボードを貼り付けるためのメモリが足りません。何も貼り付けませんでした。</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No channel matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するチャンネルはありません。</translation>
    </message>
</context>
<context>
    <name>tq::ui::Document</name>
    <message>
        <source>%1 of %2 channels</source>
        <translation>%1 (%2 チャンネル)</translation>
    </message>
</context>
<context>
    <name>tq::ui::FileCommands</name>
    <message>
        <source>%1: the file is no longer there; it is taken off the list of recent files</source>
        <translation>%1: ファイルがなくなっています。最近使ったファイルの一覧から外します</translation>
    </message>
</context>
<context>
    <name>tq::ui::FindBox</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>検索する文字列:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Frequency (MHz)</source>
        <translation>周波数 (MHz)</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>検索対象:</translation>
    </message>
</context>
<context>
    <name>tq::ui::PrintCommands</name>
    <message>
        <source>The printer refused the pages.</source>
        <translation>プリンターがページを受け付けませんでした。</translation>
    </message>
    <message>
        <source>%1 is the clone file being edited; give the PDF a file of its own.</source>
        <translation>%1 は編集中のクローンファイルです。PDF には別のファイル名を指定してください。</translation>
    </message>
</context>
<context>
    <name>tq::ui::RadioCommands</name>
    <message>
        <source>The window closes when the transfer has ended.</source>
        <translation>転送が終わるとウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Write Changes</source>
        <translation>変更分の書き込み</translation>
    </message>
    <message>
        <source>A full write is needed</source>
        <translation>すべての書き込みが必要です</translation>
    </message>
    <message>
        <source>The window does not know what this radio holds: no read of it, and no write to it that went through, for this model and image kind. Write ALL now?</source>
        <translation>この無線機の内容がわかりません。この機種とイメージ種別で、読み出しも、最後まで終わった書き込みもありません。今すぐすべてを書き込みますか?</translation>
    </message>
    <message>
        <source>Write Changes compares with the backup of %1.</source>
        <translation>変更分の書き込みは %1 のバックアップと比べます。</translation>
    </message>
    <message>
        <source>What the window knows of the radio is for the image&apos;s model, so the changes cannot be told; nothing was written.</source>
        <translation>わかっている無線機の内容はイメージの機種のものなので、変更分を決められません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Write Changes: 1 block written and read back as sent, against what this window last read from or wrote to the radio.</source>
        <translation>変更分の書き込み: 1 ブロックを書き込み、送ったとおりに読み戻しました。このウィンドウが最後に無線機から読み出した、または書き込んだ内容と比べました。</translation>
    </message>
    <message>
        <source>Write Changes: 1 block written and read back as sent, relying on the backup of %1.</source>
        <translation>変更分の書き込み: 1 ブロックを書き込み、送ったとおりに読み戻しました。%1 のバックアップを頼りにしました。</translation>
    </message>
    <message>
        <source>Write Changes: %1 blocks written and read back as sent, against what this window last read from or wrote to the radio.</source>
        <translation>変更分の書き込み: %1 ブロックを書き込み、送ったとおりに読み戻しました。このウィンドウが最後に無線機から読み出した、または書き込んだ内容と比べました。</translation>
    </message>
    <message>
        <source>Write Changes: %1 blocks written and read back as sent, relying on the backup of %2.</source>
        <translation>変更分の書き込み: %1 ブロックを書き込み、送ったとおりに読み戻しました。%2 のバックアップを頼りにしました。</translation>
    </message>
    <message>
        <source>Write only the changes, relying on the backup of %1?</source>
        <translation>%1 のバックアップを頼りに、変更分だけを書き込みますか?</translation>
    </message>
    <message>
        <source>The radio&apos;s settings and %1 channels the changes leave alone are as the backup holds them, so %2 blocks would be sent. A radio changed since on its keypad or by another program, or another radio of the same model, is not detected by every check: Write ALL sends the whole image instead.</source>
        <translation>無線機の設定と、変更しない %1 個のチャンネルはバックアップのとおりなので、%2 ブロックを送ります。その後に本体のキーや別のプログラムで変えられた無線機や、同じ機種の別の無線機は、どの確認でも見分けられるとは限りません。すべて書き込みなら、イメージ全体を送ります。</translation>
    </message>
    <message>
        <source>Changes Only</source>
        <translation>変更分のみ</translation>
    </message>
    <message>
        <source>Write ALL</source>
        <translation>すべて書き込み</translation>
    </message>
    <message>
        <source>Write Memory</source>
        <translation>メモリー書き込み</translation>
    </message>
    <message>
        <source>The radio does not hold the backup of %1; nothing was written.</source>
        <translation>無線機の内容は %1 のバックアップと違います。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Block %1 (%2) holds %3 on the radio and %4 in the backup. The radio was changed since, or the backup is of another radio of this model. Write Memory or Write ALL sends the whole image.</source>
        <translation>ブロック %1 (%2) は、無線機では %3、バックアップでは %4 です。その後に無線機が変えられたか、バックアップがこの機種の別の無線機のものです。メモリー書き込みまたはすべて書き込みなら、イメージ全体を送ります。</translation>
    </message>
    <message>
        <source>Write Changes cancelled; nothing was written.</source>
        <translation>変更分の書き込みを取り消しました。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Nothing to write</source>
        <translation>書き込むものはありません</translation>
    </message>
    <message>
        <source>The radio already holds what the image holds; nothing was sent.</source>
        <translation>無線機はすでにイメージと同じ内容です。何も送っていません。</translation>
    </message>
    <message>
        <source>Block %1 (%2) was sent %3, read back %4.</source>
        <translation>ブロック %1 (%2) は %3 を送りましたが、%4 が読み戻されました。</translation>
    </message>
    <message>
        <source>%1 with image kind %2</source>
        <translation>%1 (イメージ種別 %2)</translation>
    </message>
    <message>
        <source>The radio is a %1; the image is for a %2. Its channels may lie outside the radio&apos;s band.</source>
        <translation>無線機は %1、イメージは %2 用です。チャンネルが無線機のバンド外になることがあります。</translation>
    </message>
    <message>
        <source>Model Mismatch</source>
        <translation>機種の不一致</translation>
    </message>
    <message>
        <source>The radio is not the model of this image. Write to it anyway?</source>
        <translation>無線機がこのイメージの機種ではありません。このまま書き込みますか?</translation>
    </message>
    <message>
        <source>No backup saved: %1</source>
        <translation>バックアップを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>tq::ui::RadioWorker</name>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Dialer memory M%1</source>
        <translation>ダイヤラーメモリー M%1</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1 (block %2): sent %3, read back %4</source>
        <translation>%1 (ブロック %2): 書き込み %3、読み戻し %4</translation>
    </message>
</context>
<context>
    <name>tq::ui::SettingsPage1</name>
    <message>
        <source>Read Settings</source>
        <translation>設定読み出し</translation>
    </message>
    <message>
        <source>Write Settings</source>
        <translation>設定書き込み</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自動選択</translation>
    </message>
</context>
<context>
    <name>tq::ui::SettingsPage2</name>
    <message>
        <source>Read Settings</source>
        <translation>設定読み出し</translation>
    </message>
    <message>
        <source>Write Settings</source>
        <translation>設定書き込み</translation>
    </message>
    <message>
        <source>Auto Dialer</source>
        <translation>オートダイヤラー</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgBackups</name>
    <message>
        <source>Settings read</source>
        <translation>設定の読み出し</translation>
    </message>
    <message>
        <source>Memory read</source>
        <translation>メモリーの読み出し</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>すべての読み出し</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>設定の書き込み</translation>
    </message>
    <message>
        <source>Memory written</source>
        <translation>メモリーの書き込み</translation>
    </message>
    <message>
        <source>All written</source>
        <translation>すべての書き込み</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>No backups yet in %1. Every read from the radio and every write to it leaves one here.</source>
        <translation>%1 にはまだバックアップがありません。無線機からの読み出しと無線機への書き込みのたびに、ここへ保存されます。</translation>
    </message>
    <message>
        <source>Backups in %1, newest first:</source>
        <translation>%1 のバックアップ (新しい順):</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>使用チャンネル数</translation>
    </message>
    <message>
        <source>(does not open)</source>
        <translation>(開けません)</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgBulkEdit</name>
    <message>
        <source>(unchanged)</source>
        <translation>(変更しない)</translation>
    </message>
    <message>
        <source>Modify Selected Channels</source>
        <translation>選択したメモリーチャンネルの一括変更</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>設定する</translation>
    </message>
    <message>
        <source>Tone / TSQ / DCS</source>
        <translation>トーン / TSQ / DCS</translation>
    </message>
    <message>
        <source>TX Tone</source>
        <translation>送信トーン</translation>
    </message>
    <message>
        <source>RX Tone</source>
        <translation>受信トーン</translation>
    </message>
    <message>
        <source>DCS No</source>
        <translation>DCS 番号</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Offset Frequency</source>
        <translation>オフセット周波数</translation>
    </message>
    <message>
        <source>Tx Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>バッテリーセーブ</translation>
    </message>
    <message>
        <source>Clock Shift</source>
        <translation>クロックシフト</translation>
    </message>
    <message>
        <source>Busy Channel Lock Out</source>
        <translation>ビジーチャンネルロックアウト</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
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
        <source>Modify %1 Selected Channels</source>
        <translation>選択した %1 チャンネルの一括変更</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgCOM</name>
    <message>
        <source>COM Port Setup</source>
        <translation>COM ポートセットアップ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (見つかりません)</translation>
    </message>
    <message>
        <source>This run uses %1; the port chosen here applies from the next start.</source>
        <translation>今回は %1 を使います。ここで選んだポートは次回の起動から使われます。</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgCompare</name>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Dialer</source>
        <translation>ダイヤラー</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>相違はありません</translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation>設定 %1 件</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>設定 %1 件</translation>
    </message>
    <message>
        <source>%1 dialer memory</source>
        <translation>ダイヤラーメモリー %1 件</translation>
    </message>
    <message>
        <source>%1 dialer memories</source>
        <translation>ダイヤラーメモリー %1 件</translation>
    </message>
    <message>
        <source>%1 VFO / Call row</source>
        <translation>VFO / コール %1 行</translation>
    </message>
    <message>
        <source>%1 VFO / Call rows</source>
        <translation>VFO / コール %1 行</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>チャンネル %1 件</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>チャンネル %1 件</translation>
    </message>
    <message>
        <source>%1 difference: %2</source>
        <translation>相違 %1 件: %2</translation>
    </message>
    <message>
        <source>%1 differences: %2</source>
        <translation>相違 %1 件: %2</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>無線機と比較</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>無線機</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>相違</translation>
    </message>
    <message>
        <source>The Repeater-access row (RPT) is never read from the radio, so it is not compared.</source>
        <translation>レピーターアクセス行 (RPT) は無線機から読み出さないため、比較しません。</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgImportReport</name>
    <message>
        <source>Import CSV - %1</source>
        <translation>CSV インポート - %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>処理内容</translation>
    </message>
    <message>
        <source>Fill from channel</source>
        <translation>詰めて入れる開始チャンネル</translation>
    </message>
    <message>
        <source>First channel to fill</source>
        <translation>詰めて入れる先頭チャンネル</translation>
    </message>
    <message>
        <source>%1 row imported (%2 adapted), %3 left out</source>
        <translation>取り込む行: %1 (うち変換: %2)、取り込まない行: %3</translation>
    </message>
    <message>
        <source>%1 rows imported (%2 adapted), %3 left out</source>
        <translation>取り込む行: %1 (うち変換: %2)、取り込まない行: %3</translation>
    </message>
    <message>
        <source>; %1 channel in use replaced</source>
        <translation>、置き換える使用中のチャンネル: %1</translation>
    </message>
    <message>
        <source>; %1 channels in use replaced</source>
        <translation>、置き換える使用中のチャンネル: %1</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgModify</name>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Tuning Step</source>
        <translation>周波数ステップ</translation>
    </message>
    <message>
        <source>Tone / TSQ / DCS</source>
        <translation>トーン / TSQ / DCS</translation>
    </message>
    <message>
        <source>TX Tone</source>
        <translation>送信トーン</translation>
    </message>
    <message>
        <source>RX Tone</source>
        <translation>受信トーン</translation>
    </message>
    <message>
        <source>DCS No</source>
        <translation>DCS 番号</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Offset Frequency</source>
        <translation>オフセット周波数</translation>
    </message>
    <message>
        <source>Tx Power</source>
        <translation>送信出力</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>バッテリーセーブ</translation>
    </message>
    <message>
        <source>Clock Shift</source>
        <translation>クロックシフト</translation>
    </message>
    <message>
        <source>Busy Channel Lock Out</source>
        <translation>ビジーチャンネルロックアウト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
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
        <source>Modify Memory Channel Parameter</source>
        <translation>メモリーチャンネルの設定変更</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>%1CH</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Modifi Repeater Access Parameters</source>
        <translation>レピーターアクセスの設定変更</translation>
    </message>
    <message>
        <source>Repeater</source>
        <translation>レピーター</translation>
    </message>
    <message>
        <source>Modify VFO Parameters</source>
        <translation>VFO の設定変更</translation>
    </message>
    <message>
        <source>Modify Call Channel Parameters</source>
        <translation>コールチャンネルの設定変更</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>コール</translation>
    </message>
</context>
<context>
    <name>tq::ui::dlgPrint</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>&amp;Channel table</source>
        <translation>チャンネル一覧表(&amp;C)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>&amp;All channels in use</source>
        <translation>使用中のすべてのチャンネル(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Selected rows (%1)</source>
        <translation>選択した行(&amp;S) (%1)</translation>
    </message>
    <message>
        <source>Also print</source>
        <translation>併せて印刷</translation>
    </message>
    <message>
        <source>&amp;VFO / Call / Repeater</source>
        <translation>VFO / コール / レピーター(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;ettings 1 and 2</source>
        <translation>設定 1 と 2(&amp;E)</translation>
    </message>
    <message>
        <source>Auto &amp;Dialer (M1-M9)</source>
        <translation>オートダイヤラー(&amp;D) (M1-M9)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>用紙(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>向き(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>Pocket ca&amp;rd (channel, name and frequency)</source>
        <translation>ポケットカード(&amp;R) (チャンネル、名前、周波数)</translation>
    </message>
</context>
<context>
    <name>tq::ui::frmMain</name>
    <message>
        <source>Settings 1</source>
        <translation>設定 1</translation>
    </message>
    <message>
        <source>Settings 2</source>
        <translation>設定 2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>上書き保存</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Sorts the %1 selected channels among their rows</source>
        <translation>選択した %1 チャンネルをその行の中で並べ替えます</translation>
    </message>
    <message>
        <source>Sorts all channels in use (select two or more to sort only those)</source>
        <translation>使用中のすべてのチャンネルを並べ替えます (2 つ以上選ぶとそれだけを並べ替えます)</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Ctrl+Tab and Ctrl+PgDn show the next page</source>
        <translation>Ctrl+Tab と Ctrl+PgDn で次のページを表示します</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>no port given</source>
        <translation>ポートの指定なし</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 があります</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>Plug the cable in, then choose its port from the list of ports present</source>
        <translation>ケーブルを接続し、存在するポートの一覧からそのポートを選んでください</translation>
    </message>
    <message>
        <source>you may open %1</source>
        <translation>%1 を開く権限があります</translation>
    </message>
    <message>
        <source>%1 may be opened by the group %2, and you are not in it</source>
        <translation>%1 を開けるのはグループ %2 ですが、あなたはそのグループに入っていません</translation>
    </message>
    <message>
        <source>Run: sudo usermod -aG %2 %3 ; then log out and in again (a new login is needed)</source>
        <translation>実行: sudo usermod -aG %2 %3 ; その後ログアウトして再ログインしてください (新しいログインが必要です)</translation>
    </message>
    <message>
        <source>%1 may be opened by the group %2, which you joined after this login began</source>
        <translation>%1 を開けるのはグループ %2 ですが、このログインの後でそのグループに入りました</translation>
    </message>
    <message>
        <source>Log out and in again (or restart), so that the group %2 takes effect</source>
        <translation>グループ %2 を有効にするため、ログアウトして再ログイン (または再起動) してください</translation>
    </message>
    <message>
        <source>you may not open %1</source>
        <translation>%1 を開く権限がありません</translation>
    </message>
    <message>
        <source>Ask the administrator for read and write access to %1</source>
        <translation>%1 の読み書き権限を管理者に依頼してください</translation>
    </message>
    <message>
        <source>no other program holds %1</source>
        <translation>%1 を使っている他のプログラムはありません</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3)</source>
        <translation>%1 は %2 (プロセス %3) が使用中です</translation>
    </message>
    <message>
        <source>Close %2, or end it: kill %3</source>
        <translation>%2 を閉じるか終了してください: kill %3</translation>
    </message>
    <message>
        <source>the lock file %2 names process %3, which has ended</source>
        <translation>ロックファイル %2 は終了したプロセス %3 のものです</translation>
    </message>
    <message>
        <source>Remove the stale lock: rm %2</source>
        <translation>古いロックを削除してください: rm %2</translation>
    </message>
    <message>
        <source>no braille display daemon is running</source>
        <translation>点字ディスプレイのデーモンは動いていません</translation>
    </message>
    <message>
        <source>a braille display daemon is running (process %1); it claims common USB-serial chips and takes the cable seconds after it is plugged in</source>
        <translation>点字ディスプレイのデーモンが動いています (プロセス %1)。一般的な USB シリアルチップを横取りし、接続の数秒後にケーブルを奪います</translation>
    </message>
    <message>
        <source>If you use no braille display: sudo systemctl mask --now brltty-udev.service brltty.service (or remove the package brltty), then plug the cable in again</source>
        <translation>点字ディスプレイを使わない場合: sudo systemctl mask --now brltty-udev.service brltty.service (またはパッケージ brltty を削除) の後、ケーブルを接続し直してください</translation>
    </message>
    <message>
        <source>the rule %1 starts a braille display daemon when a common USB-serial chip is plugged in</source>
        <translation>ルール %1 は一般的な USB シリアルチップの接続時に点字ディスプレイのデーモンを起動します</translation>
    </message>
    <message>
        <source>If you use no braille display: remove the package brltty, or mask the rule: sudo ln -s /dev/null /etc/udev/rules.d/%2</source>
        <translation>点字ディスプレイを使わない場合: パッケージ brltty を削除するか、ルールを無効にしてください: sudo ln -s /dev/null /etc/udev/rules.d/%2</translation>
    </message>
    <message>
        <source>no modem manager is running</source>
        <translation>モデムマネージャーは動いていません</translation>
    </message>
    <message>
        <source>a modem manager is running (process %1); it probes new serial ports for some seconds after they appear</source>
        <translation>モデムマネージャーが動いています (プロセス %1)。新しいシリアルポートが現れると数秒間それを調べます</translation>
    </message>
    <message>
        <source>Wait half a minute after plugging in, or stop it: sudo systemctl stop ModemManager</source>
        <translation>接続後 30 秒ほど待つか、停止してください: sudo systemctl stop ModemManager</translation>
    </message>
    <message>
        <source>no USB device is waiting for a serial driver</source>
        <translation>シリアルドライバーを待っている USB 機器はありません</translation>
    </message>
    <message>
        <source>the USB device %1:%2 (%3) is attached, but no serial driver is bound to it</source>
        <translation>USB 機器 %1:%2 (%3) が接続されていますが、シリアルドライバーが割り当てられていません</translation>
    </message>
    <message>
        <source>Bind the driver %4 to it: sudo modprobe %4 &amp;&amp; echo %1 %2 | sudo tee /sys/bus/usb-serial/drivers/%4/new_id ; to keep it, a udev rule for ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot; that does the same</source>
        <translation>ドライバー %4 を割り当ててください: sudo modprobe %4 &amp;&amp; echo %1 %2 | sudo tee /sys/bus/usb-serial/drivers/%4/new_id ; 常に行うには、ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot; に対して同じことをする udev ルールを作ります</translation>
    </message>
    <message>
        <source>Find the cable&apos;s chip (lsusb -v -d %1:%2) and bind its USB-serial driver with a udev rule for ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot; that writes &quot;%1 %2&quot; to the driver&apos;s new_id</source>
        <translation>ケーブルのチップを調べ (lsusb -v -d %1:%2)、ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot; に対してドライバーの new_id に &quot;%1 %2&quot; を書く udev ルールで USB シリアルドライバーを割り当ててください</translation>
    </message>
    <message>
        <source>%1 opens at 9600 bit/s, 8 data bits, no parity, 1 stop bit</source>
        <translation>%1 は 9600 bit/s、データ 8 ビット、パリティなし、ストップ 1 ビットで開けます</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Mend what the checks above found, then try again</source>
        <translation>上の項目で見つかった問題を直してから、もう一度試してください</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>the radio answers: %1</source>
        <translation>無線機が応答しました: %1</translation>
    </message>
    <message>
        <source>no answer on %1</source>
        <translation>%1 で応答がありません</translation>
    </message>
    <message>
        <source>Switch the radio on in clone mode and push the cable&apos;s plug fully into the radio</source>
        <translation>無線機をクローンモードで起動し、ケーブルのプラグを奥まで差し込んでください</translation>
    </message>
    <message>
        <source>a garbled answer on %1</source>
        <translation>%1 の応答が乱れています</translation>
    </message>
    <message>
        <source>Use the programming cable made for this radio; another device may be on this port</source>
        <translation>この無線機用のプログラミングケーブルを使ってください。このポートには別の機器がつながっているかもしれません</translation>
    </message>
</context>
<context>
    <name>tq::ui::PortFinderPanel</name>
    <message>
        <source>What the port finder found</source>
        <translation>ポートを探した結果</translation>
    </message>
    <message>
        <source>as the system raises them</source>
        <translation>システムの設定のまま</translation>
    </message>
    <message>
        <source>both low</source>
        <translation>両方ロー</translation>
    </message>
    <message>
        <source>RTS high, DTR low</source>
        <translation>RTS ハイ、DTR ロー</translation>
    </message>
    <message>
        <source>both high</source>
        <translation>両方ハイ</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>省略</translation>
    </message>
    <message>
        <source>The radio answers on %1: %2</source>
        <translation>%1 で無線機が応答しました: %2</translation>
    </message>
    <message>
        <source>%1, image kind %2</source>
        <translation>%1、イメージ種別 %2</translation>
    </message>
    <message>
        <source>%1 is not present: plug the cable in, or choose the port it is on.</source>
        <translation>%1 がありません。ケーブルを接続するか、ケーブルのあるポートを選んでください。</translation>
    </message>
    <message>
        <source>%1: permission denied.</source>
        <translation>%1: アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>%1: permission denied. Join the group %2 (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1: アクセスが拒否されました。グループ %2 に入り (sudo usermod -aG %2 $USER)、ログインし直してください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and test again.</source>
        <translation>%1 は他のプログラムが使用中です。そのプログラムを閉じてからもう一度テストしてください。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No answer on %1: is the radio switched on in clone mode, and the cable&apos;s plug pushed fully in?</source>
        <translation>%1 で応答がありません。無線機はクローンモードで起動していますか。ケーブルのプラグは奥まで差し込まれていますか。</translation>
    </message>
    <message>
        <source>A garbled answer on %1: a cable of another kind or wiring, or another device on this port.</source>
        <translation>%1 の応答が乱れています。種類や配線の違うケーブルか、このポートに別の機器がつながっています。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>固定名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Serial ports present</source>
        <translation>存在するシリアルポート</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Find my cable</source>
        <translation>ケーブルを探す(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Diagnose</source>
        <translation>診断(&amp;D)</translation>
    </message>
    <message>
        <source>DTR and RTS on &amp;opening:</source>
        <translation>開くときの DTR と RTS(&amp;O):</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>診断結果</translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>内蔵シリアルポート</translation>
    </message>
    <message>
        <source>No serial port is present. Plug the cable in and choose Refresh, or use Find my cable.</source>
        <translation>シリアルポートがありません。ケーブルを接続して「更新」を選ぶか、「ケーブルを探す」を使ってください。</translation>
    </message>
    <message>
        <source>COM %1 reaches %2.</source>
        <translation>COM %1 は %2 につながります。</translation>
    </message>
    <message>
        <source>Stopped watching.</source>
        <translation>監視を止めました。</translation>
    </message>
    <message>
        <source>&amp;Stop watching</source>
        <translation>監視を止める(&amp;S)</translation>
    </message>
    <message>
        <source>Unplug the cable from the computer, then plug it in again. Nothing is sent to any port.</source>
        <translation>ケーブルをコンピューターから抜いて、もう一度差し込んでください。どのポートにも何も送信しません。</translation>
    </message>
    <message>
        <source>Found: %1. Choose Test to see whether the radio answers.</source>
        <translation>見つかりました: %1。「テスト」で無線機が応答するか確かめてください。</translation>
    </message>
    <message>
        <source>More than one port appeared (%1): plug in only the radio&apos;s cable and try again.</source>
        <translation>複数のポートが現れました (%1)。無線機のケーブルだけを接続して、もう一度試してください。</translation>
    </message>
    <message>
        <source>A port appeared and was gone again at once: another program took it. Choose Diagnose to see which.</source>
        <translation>ポートが現れてすぐに消えました。他のプログラムが奪っています。「診断」でどのプログラムか確かめてください。</translation>
    </message>
    <message>
        <source>No port appeared. Try another USB socket, or choose Diagnose.</source>
        <translation>ポートが現れませんでした。別の USB 差し込み口を試すか、「診断」を選んでください。</translation>
    </message>
    <message>
        <source>Testing %1 ...</source>
        <translation>%1 をテスト中 ...</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>確認中 ...</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>対処: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The player could not be started.
Bramble will close.</source>
        <translation>プレイヤーの初期化に失敗しました。
終了します。</translation>
    </message>
    <message>
        <source>The screen resolution could not be changed.</source>
        <translation>解像度の変更に失敗しました。</translation>
    </message>
</context>
<context>
    <name>CDesktopControls</name>
    <message>
        <source>Playing a movie</source>
        <translation>動画を再生中</translation>
    </message>
</context>
<context>
    <name>CEqualizerDialog</name>
    <message>
        <source>Equalizer</source>
        <translation>イコライザ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Preamp</source>
        <translation>プリアンプ</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name of a preset of your own</source>
        <translation>自分のプリセットの名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CGalleryModel</name>
    <message>
        <source>Cannot be loaded</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1、作者 %2</translation>
    </message>
    <message>
        <source>%1, cannot be loaded</source>
        <translation>%1、読み込めません</translation>
    </message>
    <message>
        <source>%1, the player shown</source>
        <translation>%1、表示中のプレイヤー</translation>
    </message>
    <message>
        <source>It cannot be loaded:
%1</source>
        <translation>読み込めません:
%1</translation>
    </message>
</context>
<context>
    <name>CLocationDialog</name>
    <message>
        <source>Open location</source>
        <translation>場所を開く</translation>
    </message>
    <message>
        <source>The address of a stream or a playlist (http: or https:):</source>
        <translation>ストリームまたはプレイリストのアドレス（http: または https:）:</translation>
    </message>
</context>
<context>
    <name>CPlayerGallery</name>
    <message>
        <source>Players</source>
        <translation>プレイヤー一覧</translation>
    </message>
    <message>
        <source>Installed players</source>
        <translation>インストールされているプレイヤー</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded, so &quot;%2&quot; stays.</source>
        <translation>「%1」を読み込めないため、「%2」のままです。</translation>
    </message>
</context>
<context>
    <name>CPlaylistModel</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>CPlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>プレイリストの項目</translation>
    </message>
    <message>
        <source>Find in the playlist</source>
        <translation>プレイリスト内を検索</translation>
    </message>
    <message>
        <source>Remove missing files</source>
        <translation>存在しないファイルを削除</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>タイトル順</translation>
    </message>
    <message>
        <source>By artist</source>
        <translation>アーティスト順</translation>
    </message>
    <message>
        <source>By file name</source>
        <translation>ファイル名順</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>長さ順</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPopupMenu</name>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Change skin image...</source>
        <translation>スキン変更</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>プレイヤー変更</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>ウィンドウモード</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Cover the desktop</source>
        <translation>全画面化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Make VXA image...</source>
        <translation>VXA形式を作成</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>繰り返し再生</translation>
    </message>
    <message>
        <source>Repeat playlist</source>
        <translation>リピート（プレイリスト）</translation>
    </message>
    <message>
        <source>Fit movie to window</source>
        <translation>サイズをウィンドウにあわせる</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>アスペクト比を保持する</translation>
    </message>
    <message>
        <source>Equalizer...</source>
        <translation>イコライザ...</translation>
    </message>
    <message>
        <source>ReplayGain</source>
        <translation>リプレイゲイン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>By track</source>
        <translation>トラックごと</translation>
    </message>
    <message>
        <source>By album</source>
        <translation>アルバムごと</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>音声の出力先</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定の出力先</translation>
    </message>
    <message>
        <source>Save for this file</source>
        <translation>このファイル用に保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a preset.</source>
        <translation>「%1」はプリセットの名前にできません。</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>フォルダを開く...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Resume playback at start</source>
        <translation>起動時に再生を再開する</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>プレイヤー一覧...</translation>
    </message>
    <message>
        <source>Open location...</source>
        <translation>場所を開く...</translation>
    </message>
</context>
<context>
    <name>CUserNotices</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>it is not in a format Bramble can play</source>
        <translation>Bramble で再生できない形式です</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>%1 を再生できません（%2）。</translation>
    </message>
    <message>
        <source>The playlist %1 names no file that can be found.</source>
        <translation>プレイリスト %1 には見つかるファイルがありません。</translation>
    </message>
    <message>
        <source>The folder %1 holds no file Bramble can play.</source>
        <translation>フォルダ %1 には Bramble で再生できるファイルがありません。</translation>
    </message>
    <message>
        <source>Only the first %1 files of the folder %2 were added.</source>
        <translation>フォルダ %2 のファイルは最初の %1 個だけを追加しました。</translation>
    </message>
    <message>
        <source>The playlist is empty.</source>
        <translation>プレイリストは空です。</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ファイルのヘッダーが壊れています</translation>
    </message>
</context>
<context>
    <name>CVersionDialog</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>A skinnable media player</source>
        <translation>スキンで姿を変えるメディアプレイヤー</translation>
    </message>
    <message>
        <source>About Bramble</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Bramble logo</source>
        <translation>Bramble のロゴ</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Playlist files</source>
        <translation>プレイリストファイル</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>Movie files</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>音楽ファイル</translation>
    </message>
    <message>
        <source>Bitmaps and VXA images</source>
        <translation>白抜きビットマップ,VXAファイル</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U プレイリスト</translation>
    </message>
    <message>
        <source>M3U8 playlist (UTF-8)</source>
        <translation>M3U8 プレイリスト (UTF-8)</translation>
    </message>
    <message>
        <source>PLS playlist</source>
        <translation>PLS プレイリスト</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The player &quot;%1&quot; cannot be loaded, so &quot;%2&quot; is shown instead.</source>
        <translation>プレイヤー「%1」を読み込めないため、代わりに「%2」を表示します。</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Play state</source>
        <translation>再生状態</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>ビジュアライザー</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>ストリーム</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>シェード</translation>
    </message>
    <message>
        <source>Equalizer on</source>
        <translation>イコライザーのオン</translation>
    </message>
    <message>
        <source>Automatic presets</source>
        <translation>自動プリセット</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Equalizer curve</source>
        <translation>イコライザーの曲線</translation>
    </message>
    <message>
        <source>Preamp</source>
        <translation>プリアンプ</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>170 Hz</source>
        <translation>170 Hz</translation>
    </message>
    <message>
        <source>310 Hz</source>
        <translation>310 Hz</translation>
    </message>
    <message>
        <source>600 Hz</source>
        <translation>600 Hz</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>3 kHz</source>
        <translation>3 kHz</translation>
    </message>
    <message>
        <source>6 kHz</source>
        <translation>6 kHz</translation>
    </message>
    <message>
        <source>12 kHz</source>
        <translation>12 kHz</translation>
    </message>
    <message>
        <source>14 kHz</source>
        <translation>14 kHz</translation>
    </message>
    <message>
        <source>16 kHz</source>
        <translation>16 kHz</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>プレイリストの項目</translation>
    </message>
    <message>
        <source>Playlist editor</source>
        <translation>プレイリストエディター</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>リストを開く</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bramble cannot save its settings in %1: %2.</source>
        <translation>Bramble は設定を %1 に保存できません: %2。</translation>
    </message>
</context>
<context>
    <name>SkinCheck</name>
    <message>
        <source>%1 without %2: that picture is never drawn</source>
        <translation>%2 のない %1: その画像は描かれません</translation>
    </message>
    <message>
        <source>%1 is read, but Bramble builds no button from it</source>
        <translation>%1 は読まれますが、Bramble はそこからボタンを作りません</translation>
    </message>
    <message>
        <source>%1%2 is read as %1 followed by &quot;%2&quot;</source>
        <translation>%1%2 は %1 の後に「%2」が続くものとして読まれます</translation>
    </message>
    <message>
        <source>%1 needs %2 numbers: number %3 is missing or not a number</source>
        <translation>%1 には数値が %2 個必要です: %3 個目がないか、数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads as %2: the text after the number is ignored</source>
        <translation>「%1」は %2 として読まれます: 数値の後の文字は無視されます</translation>
    </message>
    <message>
        <source>%1 needs a file name followed by a comma</source>
        <translation>%1 にはファイル名とその後のカンマが必要です</translation>
    </message>
    <message>
        <source>%1 is given again: this line replaces line %2</source>
        <translation>%1 が再び指定されています: この行が %2 行目に代わります</translation>
    </message>
    <message>
        <source>%1: unknown key, the line is ignored</source>
        <translation>%1: 不明なキーです。この行は無視されます</translation>
    </message>
    <message>
        <source>%1: did you mean %2?</source>
        <translation>%1: %2 のことですか？</translation>
    </message>
    <message>
        <source>the line starts with no key and is ignored</source>
        <translation>行がキーで始まっていないため無視されます</translation>
    </message>
    <message>
        <source>the line starts with no key and is ignored: did you mean %1?</source>
        <translation>行がキーで始まっていないため無視されます: %1 のことですか？</translation>
    </message>
    <message>
        <source>the line is indented: a key must start at the first byte, so the line is ignored</source>
        <translation>行が字下げされています: キーは先頭のバイトから始まる必要があるため、この行は無視されます</translation>
    </message>
    <message>
        <source>the line ends are mixed: this line ends with %1, the first with %2</source>
        <translation>改行が混在しています: この行は %1 で、最初の行は %2 で終わります</translation>
    </message>
    <message>
        <source>the lines end with LF alone: Bramble reads them, CR LF is the classic form</source>
        <translation>行が LF だけで終わっています: Bramble は読めますが、本来の形は CR LF です</translation>
    </message>
    <message>
        <source>%1 is missing: the player refuses a layout without it</source>
        <translation>%1 がありません: これのないレイアウトをプレイヤーは受け付けません</translation>
    </message>
    <message>
        <source>the line is longer than 254 bytes: the player stops reading here</source>
        <translation>行が 254 バイトより長いため、プレイヤーはここで読むのをやめます</translation>
    </message>
    <message>
        <source>there is no readable layout.txt</source>
        <translation>読める layout.txt がありません</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>%1 is no readable vxa picture: its parts draw nothing</source>
        <translation>%1 は読める vxa 画像ではありません: その部品は何も描きません</translation>
    </message>
    <message>
        <source>%1 is a BMP the player cannot read (compressed BMPs are not read): its parts draw nothing</source>
        <translation>%1 はプレイヤーが読めない BMP です (圧縮された BMP は読めません): その部品は何も描きません</translation>
    </message>
    <message>
        <source>%1 is a %2 picture: the player reads BMP and vxa pictures only</source>
        <translation>%1 は %2 画像です: プレイヤーが読めるのは BMP と vxa の画像だけです</translation>
    </message>
    <message>
        <source>%1 is no picture: the player reads BMP and vxa pictures only</source>
        <translation>%1 は画像ではありません: プレイヤーが読めるのは BMP と vxa の画像だけです</translation>
    </message>
    <message>
        <source>%1 does not exist: its parts draw nothing</source>
        <translation>%1 がありません: その部品は何も描きません</translation>
    </message>
    <message>
        <source>%1 cannot be read: its parts draw nothing</source>
        <translation>%1 を読めません: その部品は何も描きません</translation>
    </message>
    <message>
        <source>%1: the source rectangle %2 is empty: the part draws nothing</source>
        <translation>%1: 元の矩形 %2 が空です: この部品は何も描きません</translation>
    </message>
    <message>
        <source>%1: the 12 glyphs from %2 do not fit in %3; glyphs outside it draw nothing</source>
        <translation>%1: %2 からの 12 文字が %3 に収まりません。はみ出した文字は描かれません</translation>
    </message>
    <message>
        <source>%1: the source rectangle %2 is not inside %3; only what lies inside is drawn</source>
        <translation>%1: 元の矩形 %2 が %3 の内側にありません。内側の部分だけが描かれます</translation>
    </message>
    <message>
        <source>the window is %1x%2, larger than %3 pixels on a side: the player refuses the layout</source>
        <translation>ウィンドウが %1x%2 で、一辺 %3 ピクセルを超えています: このレイアウトをプレイヤーは受け付けません</translation>
    </message>
    <message>
        <source>layout.txt is larger than %1 MiB: the player does not read it</source>
        <translation>layout.txt が %1 MiB より大きいため、プレイヤーは読み込みません</translation>
    </message>
    <message>
        <source>%1 at %2, %3 (%4 x %5) reaches outside the %6 x %7 window: what lies outside is not drawn</source>
        <translation>%2, %3 の %1 (%4 x %5) は %6 x %7 のウィンドウからはみ出します: はみ出した所は描かれません</translation>
    </message>
    <message>
        <source>%1 names no layout: the line is ignored</source>
        <translation>%1 にレイアウトの名前がありません: この行は無視されます</translation>
    </message>
    <message>
        <source>%1 cannot be read: the player goes without it</source>
        <translation>%1 を読めません: プレイヤーはそれなしで動きます</translation>
    </message>
</context>
<context>
    <name>SkinImport</name>
    <message>
        <source>region.txt has no usable [Normal] shape: the window stays rectangular</source>
        <translation>region.txt に使える [Normal] の形がありません: ウィンドウは四角形のままです</translation>
    </message>
    <message>
        <source>its picture is too small for the %1 button: left out</source>
        <translation>画像が %1 ボタンには小さすぎます: 省きます</translation>
    </message>
    <message>
        <source>numbers.bmp is too small for ten digits: no time display</source>
        <translation>numbers.bmp が 10 個の数字には小さすぎます: 時間表示はありません</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a ZIP archive</source>
        <translation>%1 はフォルダでも ZIP アーカイブでもありません</translation>
    </message>
    <message>
        <source>%1 exists and was not made by an import: nothing written</source>
        <translation>%1 は既にあり、取り込みで作られたものではありません: 何も書きませんでした</translation>
    </message>
    <message>
        <source>the skin has no %1.bmp: %2</source>
        <translation>スキンに %1.bmp がありません: %2</translation>
    </message>
    <message>
        <source>%1.bmp cannot be read: %2</source>
        <translation>%1.bmp を読めません: %2</translation>
    </message>
    <message>
        <source>nothing to import</source>
        <translation>取り込むものがありません</translation>
    </message>
    <message>
        <source>no title bar and no Exit button</source>
        <translation>タイトルバーも終了ボタンもありません</translation>
    </message>
    <message>
        <source>no Play, Pause, Stop or Open button</source>
        <translation>再生・一時停止・停止・開くのボタンがありません</translation>
    </message>
    <message>
        <source>no position slider</source>
        <translation>再生位置のスライダーがありません</translation>
    </message>
    <message>
        <source>no volume slider</source>
        <translation>音量のスライダーがありません</translation>
    </message>
    <message>
        <source>no time display</source>
        <translation>時間表示がありません</translation>
    </message>
    <message>
        <source>the %1 at %2, %3 lies outside the %4 x %5 window: left out</source>
        <translation>%2, %3 の %1 は %4 x %5 のウィンドウからはみ出します: 省きます</translation>
    </message>
    <message>
        <source>its picture has no bar for the %1 slider: left out</source>
        <translation>画像に %1 スライダーのバーがありません: 省きます</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間表示</translation>
    </message>
    <message>
        <source>no shuffle, repeat, equalizer or playlist button</source>
        <translation>シャッフル、リピート、イコライザー、プレイリストのボタンはありません</translation>
    </message>
    <message>
        <source>no mono and stereo marks</source>
        <translation>モノラルとステレオの表示はありません</translation>
    </message>
    <message>
        <source>no play, pause and stop marks</source>
        <translation>再生・一時停止・停止の表示はありません</translation>
    </message>
    <message>
        <source>no song title and no bit rate</source>
        <translation>曲名とビットレートは表示しません</translation>
    </message>
    <message>
        <source>no playlist editor</source>
        <translation>プレイリストエディターはありません</translation>
    </message>
    <message>
        <source>no equalizer</source>
        <translation>イコライザーはありません</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>play state</source>
        <translation>再生状態の表示</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>title</source>
        <translation>曲名の表示</translation>
    </message>
    <message>
        <source>visualiser</source>
        <translation>ビジュアライザー</translation>
    </message>
    <message>
        <source>stream</source>
        <translation>ストリーム</translation>
    </message>
    <message>
        <source>bit rate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>eqmain.bmp has no sliders: the equalizer has none</source>
        <translation>eqmain.bmp にスライダーがありません: イコライザーにスライダーはありません</translation>
    </message>
    <message>
        <source>eqmain.bmp is smaller than the equalizer window: no equalizer window</source>
        <translation>eqmain.bmp がイコライザーのウィンドウより小さいため、イコライザーのウィンドウはありません</translation>
    </message>
    <message>
        <source>there is no cache folder (neither XDG_CACHE_HOME nor HOME is set)</source>
        <translation>キャッシュフォルダがありません (XDG_CACHE_HOME も HOME も設定されていません)</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>pledit.bmp is too small for the playlist editor&apos;s frame: no playlist editor</source>
        <translation>pledit.bmp がプレイリストエディターの枠より小さいため、プレイリストエディターはありません</translation>
    </message>
    <message>
        <source>lengths</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>シェード</translation>
    </message>
    <message>
        <source>%1 cannot be read: the ZIP module (bramble-zip.so) is missing</source>
        <translation>%1 を読めません: ZIP モジュール (bramble-zip.so) がありません</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB, more than a classic skin</source>
        <translation>%1 は 64 MiB を超えていて、クラシックスキンにしては大きすぎます</translation>
    </message>
    <message>
        <source>%1 cannot name a player: %2</source>
        <translation>%1 はプレイヤーの名前にできません: %2</translation>
    </message>
    <message>
        <source>it names no folder of its own</source>
        <translation>独自のフォルダを指していません</translation>
    </message>
    <message>
        <source>The classic skin %1 cannot be installed: %2.</source>
        <translation>クラシックスキン %1 をインストールできません: %2。</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1.bmp is larger than 8 MiB, more than a skin&apos;s picture: %2</source>
        <translation>%1.bmp は 8 MiB を超えていて、スキンの画像にしては大きすぎます: %2</translation>
    </message>
    <message>
        <source>%1.bmp unpacks to another size than the archive says: %2</source>
        <translation>%1.bmp を展開するとアーカイブの記載と違う大きさになります: %2</translation>
    </message>
    <message>
        <source>%1.bmp is not where the archive says it is: %2</source>
        <translation>%1.bmp がアーカイブの記載の位置にありません: %2</translation>
    </message>
    <message>
        <source>%1.bmp cannot be unpacked: %2</source>
        <translation>%1.bmp を展開できません: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>制御文字を含んでいます</translation>
    </message>
    <message>
        <source>it holds a &apos;\&apos;, which the player reads as a &apos;/&apos;</source>
        <translation>「\」を含んでいます。プレイヤーはこれを「/」として読みます</translation>
    </message>
    <message>
        <source>it is longer than 255 bytes</source>
        <translation>255 バイトを超えています</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>リストを開く</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Its layout.txt cannot be read.</source>
        <translation>layout.txt を読み込めません。</translation>
    </message>
    <message>
        <source>Its window of %1 x %2 pixels cannot have a picture.</source>
        <translation>%1 x %2 ピクセルのウィンドウの画像を作れません。</translation>
    </message>
    <message>
        <source>It cannot be imported.</source>
        <translation>取り込めません。</translation>
    </message>
    <message>
        <source>It is no longer in the player folders.</source>
        <translation>プレイヤーフォルダにもうありません。</translation>
    </message>
</context>
<context>
    <name>StreamNotices</name>
    <message>
        <source>the certificate of %1 is not trusted (self-signed, or from an authority this computer does not know)</source>
        <translation>%1 の証明書は信頼できません（自己署名か、このコンピューターが知らない認証局のものです）</translation>
    </message>
    <message>
        <source>the certificate of %1 is made out to another name</source>
        <translation>%1 の証明書は別の名前に発行されています</translation>
    </message>
    <message>
        <source>the certificate of %1 has expired</source>
        <translation>%1 の証明書は期限切れです</translation>
    </message>
    <message>
        <source>the certificate of %1 is not valid yet</source>
        <translation>%1 の証明書はまだ有効ではありません</translation>
    </message>
    <message>
        <source>the certificate of %1 was revoked</source>
        <translation>%1 の証明書は失効しています</translation>
    </message>
    <message>
        <source>the certificate of %1 is signed in an insecure way</source>
        <translation>%1 の証明書は安全でない方式で署名されています</translation>
    </message>
    <message>
        <source>the certificate of %1 is not valid</source>
        <translation>%1 の証明書は有効ではありません</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>%1 から応答がありません</translation>
    </message>
    <message>
        <source>the name %1 is not known</source>
        <translation>%1 という名前が見つかりません</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 が時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the server answered %2</source>
        <translation>サーバーが %2 を返しました</translation>
    </message>
    <message>
        <source>the server sends it on from one address to the next without end</source>
        <translation>サーバーが転送を際限なく繰り返します</translation>
    </message>
    <message>
        <source>the stream stopped coming</source>
        <translation>ストリームが途切れました</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>what it sends is not in a format Bramble can play</source>
        <translation>送られてくるのは Bramble で再生できない形式です</translation>
    </message>
    <message>
        <source>the stream failed</source>
        <translation>ストリームを再生できませんでした</translation>
    </message>
    <message>
        <source>Cannot play %1: %2; it was tried %3 more times.</source>
        <translation>%1 を再生できません（%2。さらに %3 回試しました）。</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.</source>
        <translation>%1 を再生できません（%2）。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost (%2): trying again (%3).</source>
        <translation>%1 との接続が切れました（%2）。再接続しています（%3 回目）。</translation>
    </message>
    <message>
        <source>Cannot open %1: Bramble plays files and http: or https: addresses, not %2:.</source>
        <translation>%1 を開けません（Bramble が再生できるのはファイルと http: か https: のアドレスで、%2: は再生できません）。</translation>
    </message>
    <message>
        <source>Cannot open %1: the name is longer than %2 bytes.</source>
        <translation>%1 を開けません（名前が %2 バイトより長いです）。</translation>
    </message>
    <message>
        <source>Cannot open %1: it names a file on another computer.</source>
        <translation>%1 を開けません（別のコンピューターのファイルを指しています）。</translation>
    </message>
    <message>
        <source>Left out %1: a playlist from the network may name only streams, not files of this computer.</source>
        <translation>%1 を除きました（ネットワークから読んだプレイリストが指せるのはストリームだけで、このコンピューターのファイルは指せません）。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a valid address.</source>
        <translation>%1 を開けません（正しいアドレスではありません）。</translation>
    </message>
    <message>
        <source>Bramble plays streams from the network only through GStreamer, which is not available</source>
        <translation>Bramble がネットワークのストリームを再生するには GStreamer が必要ですが、使えません</translation>
    </message>
    <message>
        <source>Cannot read the playlist %1: it is larger than %2 KiB.</source>
        <translation>プレイリスト %1 を読めません（%2 KiB より大きいです）。</translation>
    </message>
    <message>
        <source>Cannot read the playlist %1: %2.</source>
        <translation>プレイリスト %1 を読めません（%2）。</translation>
    </message>
</context>
<context>
    <name>StreamTitle</name>
    <message>
        <source>Connecting to %1...</source>
        <translation>%1 に接続しています...</translation>
    </message>
    <message>
        <source>Buffering %1 %</source>
        <translation>バッファリング中 %1 %</translation>
    </message>
    <message>
        <source>Reconnecting (%1)...</source>
        <translation>再接続しています（%1 回目）...</translation>
    </message>
</context>
<context>
    <name>VxaConversion</name>
    <message>
        <source>Error</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>The two pictures differ in size.</source>
        <translation>２つの画像サイズが異なります</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>処理はキャンセルされました</translation>
    </message>
    <message>
        <source>Choose pictures</source>
        <translation>画像選択</translation>
    </message>
    <message>
        <source>Choose the picture drawn over black first, then the one drawn over white.</source>
        <translation>黒画像→白画像の順番で選んでください</translation>
    </message>
    <message>
        <source>Bitmap drawn over black</source>
        <translation>ビットマップ(黒画像)</translation>
    </message>
    <message>
        <source>Bitmap drawn over white</source>
        <translation>ビットマップ(白画像)</translation>
    </message>
    <message>
        <source>VXA images</source>
        <translation>VXAファイル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>正常終了</translation>
    </message>
    <message>
        <source>The VXA image was saved.</source>
        <translation>処理が終わりました</translation>
    </message>
</context>
<context>
    <name>graph</name>
    <message>
        <source>No sound output was found: Bramble plays on without sound.</source>
        <translation>音声の出力先が見つかりません。音を出さずに再生を続けます。</translation>
    </message>
    <message>
        <source>The chosen sound output is not there: Bramble plays through the default one.</source>
        <translation>選んだ音声の出力先が見つかりません。既定の出力先で再生します。</translation>
    </message>
</context>
<context>
    <name>player_keys</name>
    <message>
        <source>play or pause</source>
        <translation>再生／一時停止</translation>
    </message>
    <message>
        <source>5 seconds back</source>
        <translation>5 秒戻る</translation>
    </message>
    <message>
        <source>5 seconds on</source>
        <translation>5 秒進む</translation>
    </message>
    <message>
        <source>louder</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>softer</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>mute or unmute</source>
        <translation>消音／消音解除</translation>
    </message>
    <message>
        <source>from full screen or the desktop back to the window</source>
        <translation>フルスクリーンや全画面からウィンドウモードに戻る</translation>
    </message>
    <message>
        <source>open a file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>show or hide the playlist</source>
        <translation>プレイリストを表示／非表示</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>the next entry of the playlist</source>
        <translation>プレイリストの次の曲</translation>
    </message>
    <message>
        <source>the entry before, or the track from its start after 3 seconds of it</source>
        <translation>前の曲（3 秒以上再生していれば曲の先頭）</translation>
    </message>
    <message>
        <source>louder or softer</source>
        <translation>音量を上げる／下げる</translation>
    </message>
    <message>
        <source>end Bramble</source>
        <translation>Bramble を終了</translation>
    </message>
    <message>
        <source>open the popup menu</source>
        <translation>ポップアップメニューを開く</translation>
    </message>
    <message>
        <source>open a stream&apos;s or a playlist&apos;s address</source>
        <translation>ストリームやプレイリストのアドレスを開く</translation>
    </message>
</context>
</TS>

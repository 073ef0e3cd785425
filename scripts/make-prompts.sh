#!/usr/bin/env bash
# Makes the voice prompt files into <resource-folder>: the English set in the
# folder itself (what every language without its own folder plays) and one
# folder <LANG>/ for each language of the system screen that espeak-ng speaks.
# Spoken prompts come from espeak-ng, resampled and trimmed by sox; the key
# click, the "dong" and the ok/error sounds are tones. Without espeak-ng every
# prompt is a tone, and without sox the tones are written here directly, so a
# build never fails for a missing synthesiser.
# Every file is checked to be RIFF/WAVE PCM, mono, 16-bit, with even-sized
# chunks before "data": the clock's reader skips no pad byte.
# Usage: scripts/make-prompts.sh <resource-folder>
set -euo pipefail
out="${1:?usage: make-prompts.sh <resource-folder>}"
rate=16000
max_jobs=4

letters=(A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
digits=(0 1 2 3 4 5 6 7 8 9)
tones=(ok error keyPress dong)
phrases=(pigeonValid pigeonRepeat pigeonInValid pigeonTest sample1)

# Language code of the system screen -> espeak-ng voice. "AZ" is listed there
# under an Arabic name, so it speaks Arabic.
declare -A voice=(
    [EN]=en [CZ]=cs [DE]=de [ES]=es [FR]=fr-fr [NL]=nl [PL]=pl [PT]=pt [RO]=ro
    [RU]=ru [SK]=sk [IT]=it [UA]=uk [HU]=hu [JP]=ja [TH]=th [TW]=cmn [CN]=cmn [AZ]=ar
)
codes=(EN CZ DE ES FR NL PL PT RO RU SK IT UA HU JP TH TW CN AZ)

# What the five spoken phrases say, in the order of "phrases" above, '|' apart:
# arrival or basketing accepted, already basketed, invalid ring, test pigeon,
# sound sample.
declare -A say=(
    [EN]="Pigeon OK|Already basketed|Invalid ring|Test pigeon|Sound test"
    [CZ]="Holub v pořádku|Už označen|Neplatný kroužek|Testovací holub|Zkouška zvuku"
    [DE]="Taube gültig|Bereits eingesetzt|Ungültiger Ring|Testtaube|Tontest"
    [ES]="Paloma válida|Ya enjaulada|Anilla no válida|Paloma de prueba|Prueba de sonido"
    [FR]="Pigeon valide|Déjà enloggé|Bague invalide|Pigeon de test|Test du son"
    [NL]="Duif geldig|Al ingekorfd|Ongeldige ring|Testduif|Geluidstest"
    [PL]="Gołąb poprawny|Już zakoszowany|Nieprawidłowa obrączka|Gołąb testowy|Test dźwięku"
    [PT]="Pombo válido|Já encestado|Anilha inválida|Pombo de teste|Teste de som"
    [RO]="Porumbel valid|Deja înscris|Inel invalid|Porumbel de test|Test de sunet"
    [RU]="Голубь принят|Уже зарегистрирован|Неверное кольцо|Тестовый голубь|Проверка звука"
    [SK]="Holub v poriadku|Už označený|Neplatný krúžok|Testovací holub|Skúška zvuku"
    [IT]="Piccione valido|Già ingabbiato|Anello non valido|Piccione di prova|Prova audio"
    [UA]="Голуба прийнято|Вже зареєстровано|Недійсне кільце|Тестовий голуб|Перевірка звуку"
    [HU]="Galamb rendben|Már bekosarazva|Érvénytelen gyűrű|Teszt galamb|Hangpróba"
    [JP]="はと かくにん|とうろく ずみ|リング が むこう です|テスト の はと|おんせい テスト"
    [TH]="นกพิราบถูกต้อง|ลงทะเบียนแล้ว|ห่วงขาไม่ถูกต้อง|นกทดสอบ|ทดสอบเสียง"
    [TW]="鴿子有效|已經登記|腳環無效|測試鴿子|聲音測試"
    [CN]="鸽子有效|已经登记|脚环无效|测试鸽子|声音测试"
    [AZ]="حمامة صالحة|مسجلة مسبقا|حلقة غير صالحة|حمامة اختبار|اختبار الصوت"
)

have() { command -v "$1" >/dev/null 2>&1; }
have_sox=0; have sox && have_sox=1
have_espeak=0; have espeak-ng && [ "$have_sox" = 1 ] && have_espeak=1

# Little-endian bytes as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }

# tone <file> <seconds> <hertz>...: one beep per frequency, 40 ms apart.
tone() {
    local file="$1" seconds="$2"; shift 2
    if [ "$have_sox" = 1 ]; then
        local parts=() i=0 f
        for f in "$@"; do
            parts+=("$file.$i.wav")
            sox -n -r "$rate" -b 16 -c 1 -e signed-integer "$file.$i.wav" \
                synth "$seconds" sine "$f" fade q 0.005 "$seconds" 0.02 pad 0 0.04 vol 0.7
            i=$((i + 1))
        done
        sox "${parts[@]}" -b 16 "$file" silence 1 0.001 0.1% reverse silence 1 0.001 0.1% reverse
        rm -f "${parts[@]}"
    else
        square "$file" "$seconds" "$@"
    fi
}

# A square wave written without sox: whole half-periods of +/-8000.
square() {
    local file="$1" seconds="$2"; shift 2
    local data="" f half n hi lo cycle k
    hi="$(le16 8000)"; lo="$(le16 $((65536 - 8000)))"
    for f in "$@"; do
        half=$((rate / f / 2)); [ "$half" -ge 1 ] || half=1
        cycle=""
        for ((k = 0; k < half; k++)); do cycle+="$hi"; done
        for ((k = 0; k < half; k++)); do cycle+="$lo"; done
        n=$(awk -v s="$seconds" -v f="$f" 'BEGIN { printf "%d", s * f }')
        for ((k = 0; k < n; k++)); do data+="$cycle"; done
    done
    local bytes=$(( ${#data} / 4 ))   # each byte is one "\xNN" escape
    {
        printf 'RIFF'; printf "$(le32 $((36 + bytes)))"; printf 'WAVEfmt '
        printf "$(le32 16)$(le16 1)$(le16 1)$(le32 $rate)$(le32 $((rate * 2)))$(le16 2)$(le16 16)"
        printf 'data'; printf "$(le32 "$bytes")"
        printf "$data"
    } > "$file"
}

# speak <file> <voice> <text>: espeak-ng, resampled to mono 16-bit, silence trimmed.
speak() {
    local file="$1" v="$2" text="$3"
    espeak-ng -v "$v" -s 150 -w "$file.raw.wav" "$text"
    sox "$file.raw.wav" -r "$rate" -b 16 -c 1 -e signed-integer "$file" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse norm -1
}

make_tones() {
    local dir="$1"
    tone "$dir/ok.wav" 0.09 880 1320
    tone "$dir/error.wav" 0.18 330 220
    tone "$dir/keyPress.wav" 0.02 2000
    tone "$dir/dong.wav" 0.25 660
}

# Every prompt of one folder; v is the voice, empty for tones only.
make_folder() {
    local dir="$1" v="$2" code="$3"
    mkdir -p "$dir"
    make_tones "$dir"
    local i=0 name
    if [ -n "$v" ]; then
        IFS='|' read -r -a texts <<< "${say[$code]}"
        for name in "${phrases[@]}"; do speak "$dir/$name.wav" "$v" "${texts[$i]}"; i=$((i + 1)); done
        for name in "${letters[@]}" "${digits[@]}"; do speak "$dir/$name.wav" "$v" "$name"; done
        rm -f "$dir"/*.raw.wav
    else
        # Distinct pitches, so that a listener still tells the prompts apart.
        for name in "${phrases[@]}" "${letters[@]}" "${digits[@]}"; do
            tone "$dir/$name.wav" 0.08 $((400 + 25 * i)); i=$((i + 1))
        done
    fi
    check_folder "$dir"
}

# check_folder <dir>: each .wav in it is RIFF/WAVE PCM mono 16-bit at $rate,
# with even-sized chunks before "data". One perl for the whole folder: on a
# small machine a process or two per file cost more than making the file.
check_folder() {
    perl -e '
        my $rate = shift;
        my $bad = 0;
        for my $f (@ARGV) {
            my $why = check($f);
            if ($why) { print STDERR "$f: $why\n"; $bad = 1; }
        }
        exit $bad;
        sub check {
            my ($f) = @_;
            open(my $in, "<:raw", $f) or return "cannot be read: $!";
            my $d = do { local $/; <$in> };
            close $in;
            my $size = length $d;
            return "shorter than a RIFF header" if $size < 12;
            return "not RIFF" if substr($d, 0, 4) ne "RIFF";
            return "not WAVE" if substr($d, 8, 4) ne "WAVE";
            my ($pos, $fmt_ok) = (12, 0);
            while ($pos + 8 <= $size) {
                my ($id, $len) = unpack("a4 V", substr($d, $pos, 8));
                if ($id eq "data") {
                    return "data before a PCM fmt chunk" unless $fmt_ok;
                    return "bad data size $len" unless $len > 0 && $pos + 8 + $len <= $size;
                    return "";
                }
                return "odd-sized chunk at $pos before data" if $len % 2;
                if ($id eq "fmt ") {
                    # format, channels, rate, (byte rate, block align,) bits
                    my ($format, $channels, $r, $bits) = unpack("v v V x6 v", substr($d, $pos + 8, 16) . "\0" x 16);
                    return "not PCM mono 16-bit at $rate Hz"
                        unless $format == 1 && $channels == 1 && $r == $rate && $bits == 16;
                    $fmt_ok = 1;
                }
                $pos += 8 + $len;
            }
            return "no data chunk";
        }' "$rate" "$1"/*.wav
}

# Language folders of earlier runs go first, so a voice that disappeared
# leaves no stale folder behind; translations in them are not ours to touch.
mkdir -p "$out"
for code in "${codes[@]}"; do rm -f "$out/$code"/*.wav; done
rm -f "$out"/*.wav

# What the files come from: this script and the synthesiser and tools that
# spoke them. Written beside them, so that another build folder can take them.
made_by="$(sha256sum "$0" | cut -d' ' -f1) $have_espeak $have_sox"
[ "$have_espeak" = 0 ] || made_by+=" $(espeak-ng --version | head -n 1)"
[ "$have_sox" = 0 ] || made_by+=" $(sox --version | head -n 1)"
made_by_file="voice-prompts.made-by"
rm -f "$out/$made_by_file"
# BRELLIUM_PROMPTS_FROM: the resource folder of another build on this machine
# (CI builds three). Its files are copied and checked, not spoken again, when
# the same script and tools made them; otherwise it is not used.
from="${BRELLIUM_PROMPTS_FROM:-}"
if [ -n "$from" ] && [ "$(cat "$from/$made_by_file" 2>/dev/null)" = "$made_by" ]; then
    for code in "${codes[@]}"; do
        if compgen -G "$from/$code/*.wav" >/dev/null; then
            mkdir -p "$out/$code"
            cp "$from/$code"/*.wav "$out/$code/"
            check_folder "$out/$code"
        fi
    done
    cp "$from"/*.wav "$out/"
    check_folder "$out"
    echo "make-prompts: taken from $from"
elif [ "$have_espeak" = 0 ]; then
    echo "make-prompts: espeak-ng or sox missing, every prompt is a tone" >&2
    make_folder "$out" "" EN
else
    running=0
    for code in "${codes[@]}"; do
        v="${voice[$code]}"
        espeak-ng -v "$v" -q "a" >/dev/null 2>&1 || { echo "make-prompts: no voice for $code, it plays the fallback" >&2; continue; }
        if [ "$running" -ge "$max_jobs" ]; then wait -n; running=$((running - 1)); fi
        make_folder "$out/$code" "$v" "$code" &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do wait -n; running=$((running - 1)); done
    if [ -d "$out/EN" ]; then
        cp "$out"/EN/*.wav "$out/"
        check_folder "$out"
    else
        make_folder "$out" "" EN
    fi
fi

printf '%s\n' "$made_by" >"$out/$made_by_file"
count=$(ls "$out"/*.wav "$out"/*/*.wav 2>/dev/null | wc -l)
echo "make-prompts: $count prompt files in $out, each checked"

#!/bin/sh
# Builds the demo course's enciphered pages, pictures, sounds and pack
# archives into a laid-out CD folder, with zuq and the course's own settings.
# Usage: build_content.sh ZUQ SOURCE_DIR CD_DIR WORK_DIR
set -eu
zuq=$1 src=$2 cd=$3 work=$4
app=$src/cd  # the course's settings (Data/ZuQ.ini) hold the pass phrase and shift
rm -rf "$work"
mkdir -p "$work/pages" "$cd/M1" "$cd/Images" "$cd/Sounds" "$cd/Exp" "$cd/Tur"

# Pages: readable UTF-8 sources, Windows-1256 and enciphered on the CD.
for page in "$src"/pages/*.htm; do
  name=$(basename "$page" .htm)
  iconv -f UTF-8 -t WINDOWS-1256 "$page" >"$work/pages/$name.htm"
  "$zuq" encipher "$work/pages/$name.htm" "$cd/M1/$name.s" --app "$app"
done

# Word and sentence files, and the Turkish edition's definitions: readable
# UTF-8 sources, Windows-1256 with CR LF line ends on the CD.
for folder in Exp Tur; do
  for file in "$src/words/$folder"/*; do
    iconv -f UTF-8 -t WINDOWS-1256 "$file" | sed 's/$/\r/' >"$cd/$folder/${file##*/}"
  done
done

/usr/bin/python3 "$src/media/draw_pictures.py" "$src/media/pictures.txt" "$cd/Images"
# The windows' frames and decorations, the page icons, the help pictures.
/usr/bin/python3 "$src/media/draw_window_pictures.py" "$cd"

# Sounds, and for each archive the list of its members.
grep -v '^#' "$src/media/sounds.txt" | while read -r archive name text; do
  [ -n "$archive" ] || continue
  espeak-ng -v ar -w "$cd/Sounds/$name.wav" "$text"
  echo "$cd/Sounds/$name.wav" >>"$work/sounds.$archive"
done

"$zuq" pack create "$cd/Data/M" "$cd"/M1/*.s --app "$app"
"$zuq" pack create "$cd/Data/I" "$cd"/Images/*.jpg --app "$app"
"$zuq" pack create "$cd/Data/E" "$cd"/Exp/* --app "$app"
for list in "$work"/sounds.*; do
  # shellcheck disable=SC2046 # one word a file name; the names have no blanks
  "$zuq" pack create "$cd/Data/${list##*/sounds.}" $(cat "$list") --app "$app"
done

#!/bin/sh
# Lays the course CD out as an installed copy, as the installer would leave
# it: "C:\Quenlory" under a drive C, the programs under their runnable names,
# the course fonts in the Windows folder's "fonts", and "URLPath" naming the
# CD folder, from which the courseware fetches its media.
# Usage: lay_out_installed.sh ZUQ CD_DIR DRIVE_C
set -eu
zuq=$1 cd=$2 drive=$3
app="$drive/Quenlory"
rm -rf "$app"
mkdir -p "$app" "$drive/windows/fonts"
cp -R "$cd"/. "$app"
# The installer leaves these on the CD; the lessons' sounds are read from there.
rm -rf "$app/Setup.exe" "$app/Autorun.exe" "$app/autorun.inf" "$app/Sounds"
for shipped in Velmor.ex:Velmor.exe Vesk.ex:Vesk.exe setup.ba:Setup.bat; do
  from=${shipped%%:*} to=${shipped#*:}
  if [ -f "$app/$from" ]; then mv "$app/$from" "$app/$to"; fi
done
chmod -R u+w "$app"
chmod u+x "$app"/*.exe
cp "$cd"/Data/Fonts/*.ttf "$drive/windows/fonts/"
# The CD folder as the courseware names it: drive Z is the host's root.
cd_path=$(cd "$cd" && pwd -P)
url_path="Z:$(printf '%s' "$cd_path" | tr / '\\')\\"
QUENLORY_DRIVE_C="$drive" "$zuq" ini write "$app/Data/ZuQ.ini" ZuQSetting URLPath "$url_path"

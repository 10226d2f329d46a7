#!/usr/bin/env bash
# Fetches and unpacks a Debian source package into a cache folder:
#   fetch-source.sh CACHE PACKAGE
# prints the unpacked folder. The machine's apt configuration is left as it
# is: apt runs on a private list of deb-src entries (the machine's Debian deb
# entries with their type changed) and private state under CACHE/apt, so no
# root is needed and a second run changes nothing. A package already unpacked
# is reused; an unpacking that was stopped starts again.
set -euo pipefail

cache=$(realpath -m "$1")
package=$2
apt_dir=$cache/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial" \
  "$cache/source"

done_marker=$cache/source/$package.unpacked
if [ -f "$done_marker" ]; then
  cat "$done_marker"
  exit 0
fi

# One-line entries ("deb [options] URI suite components") and deb822 stanzas
# ("Types: deb ...") of the Debian archive become deb-src ones.
sources=$apt_dir/sources.list.d/debian-src.sources
: >"$sources.new"
if [ -f /etc/apt/sources.list ]; then
  sed -n -E 's/^[[:space:]]*deb([[:space:]].*debian.*)$/deb-src\1/p' /etc/apt/sources.list \
    >"$apt_dir/sources.list.d/debian-src.list"
fi
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ &&
       !/(^|\n)Enabled:[ \t]*no/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
       }' "$file" >>"$sources.new"
done
for file in /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n -E 's/^[[:space:]]*deb([[:space:]].*debian.*)$/deb-src\1/p' "$file" \
    >>"$apt_dir/sources.list.d/debian-src.list"
done
mv "$sources.new" "$sources"
if [ ! -s "$sources" ] && [ ! -s "$apt_dir/sources.list.d/debian-src.list" ]; then
  echo "fetch-source.sh: the machine's apt sources name no Debian archive" >&2
  exit 1
fi

apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_options[@]}" -q update >&2

# Unpacked into a fresh folder, then moved: a stopped run leaves no half tree
# behind that a later one would take for whole.
work=$cache/source/.$package.partial
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get "${apt_options[@]}" -q source "$package" >&2)
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -n "$unpacked" ] || { echo "fetch-source.sh: apt unpacked no $package" >&2; exit 1; }
target=$cache/source/$(basename "$unpacked")
rm -rf "$target"
mv "$unpacked" "$target"
rm -rf "$work"
echo "$target" >"$done_marker"
echo "$target"

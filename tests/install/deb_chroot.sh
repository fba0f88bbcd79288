#!/usr/bin/env bash
# Proves the .deb as a player meets it: packs it with cpack, checks what it holds, installs it
# with apt on a fresh minimal Debian of this machine's release (a debootstrap root; apt brings
# the dependencies from the mirror), then starts the command of the installed launcher there as
# an ordinary user, headless with SCRIPT, and checks it ran clean from the installed files only
# (the build tree is out of reach inside the root): its screenshots equal those of the same
# script played by PROGRAM in the build tree.
#   deb_chroot.sh BUILD_DIR WORK_DIR SCRIPT PROGRAM
# WORK_DIR keeps the fresh root (some 200 MB) and apt's downloads, so a second run neither
# bootstraps nor downloads again. Skipped (77) where it cannot run: not root, no debootstrap, no mirror, no
# /proc to mount. Under CI (CI=true) a skip is a failure: there it must run.
set -euo pipefail
build=$(cd "$1" && pwd) work=$2 script=$(realpath "$3") program=$4
started=$SECONDS

skip() {
  echo "$1"
  if [ "${CI:-}" = "true" ]; then
    echo "CI must run the package test; failing instead of skipping" >&2
    exit 1
  fi
  echo "skipped"
  exit 77
}
fail() {
  echo "$1" >&2
  exit 1
}
step() { echo "== $1 ($((SECONDS - started)) s)"; }

[ "$(id -u)" -eq 0 ] || skip "debootstrap and chroot need root"
for tool in debootstrap chroot mount cpack dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/bootstrap.sh installs it)"
done

# This machine's release and its Debian mirrors, with the updates and the security archive
# (the package was built against its libraries); other vendors' archives stay out.
. /etc/os-release
suite=${VERSION_CODENAME:?no release code name in /etc/os-release}
sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(IDENTIFIER) $(ORIGIN)' 2>/dev/null |
  awk -v s="$suite" '$4 == "Packages" && $5 == "Debian" && ($2 == s || index($2, s "-") == 1) {
    print "deb " $1 " " $2 " " $3 }' |
  sort -u)
mirror=$(awk -v s="$suite" '$3 == s { print $2; exit }' <<<"$sources")
if [ -n "$mirror" ] && command -v wget >/dev/null 2>&1 && ! wget -q -T 15 -t 1 --spider "${mirror%/}/dists/$suite/Release"; then
  skip "the Debian mirror does not answer"
fi

step "packing"
mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/deb"
cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/deb/gigsmith_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single gigsmith_*.deb: ${debs[*]}"
deb=${debs[0]}
rm -rf "$work/deb/_CPack_Packages"  # cpack's staging copy of the whole install
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --info "$deb" | sed -n '/^ Package:/,$p'

# What it holds: the libraries it links among its dependencies, its size, the program, the
# launcher with its icons, the metainfo, the credits, the built sounds and the Twemoji set.
depends=$(dpkg-deb --field "$deb" Depends)
for need in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6 fonts-noto-core bootstrap-icons; do
  [[ ", $depends," == *", $need "* || ", $depends," == *", $need,"* ]] || fail "Depends lacks $need: $depends"
done
[ -n "$(dpkg-deb --field "$deb" Installed-Size)" ] || fail "no Installed-Size"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for file in ./usr/bin/gigsmith ./usr/share/applications/io.gigsmith.Gigsmith.desktop \
  ./usr/share/icons/hicolor/scalable/apps/io.gigsmith.Gigsmith.svg ./usr/share/icons/hicolor/48x48/apps/io.gigsmith.Gigsmith.png \
  ./usr/share/metainfo/io.gigsmith.Gigsmith.metainfo.xml ./usr/share/doc/gigsmith/copyright \
  ./usr/share/gigsmith/assets/scenes/Menu.xml; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
for folder in music sfx icons/twemoji; do
  grep -q "^\./usr/share/gigsmith/assets/$folder/.*\.\(ogg\|svg\)$" <<<"$contents" ||
    fail "the package lacks the built assets/$folder"
done
if grep -q "^\./usr/share/gigsmith/assets/audio/" <<<"$contents"; then fail "the package holds the sound sources"; fi
packed() { dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/$1"; }
packed doc/gigsmith/copyright | grep -q "CC-BY 4.0" || fail "the copyright file does not credit Twemoji's CC-BY 4.0"
# The software centre, the changelog and the manual page name the version the package has.
version=$(dpkg-deb --field "$deb" Version)
named=("$(packed metainfo/io.gigsmith.Gigsmith.metainfo.xml | grep -o -m 1 '<release version="[^"]*"' | cut -d'"' -f2)"
  "$(packed doc/gigsmith/changelog.gz | gzip -dc | sed -n '1s/^gigsmith (\([^)]*\)).*/\1/p')"
  "$(packed man/man6/gigsmith.6.gz | gzip -dc | sed -n 's/^\.TH .*"Gigsmith \([^"]*\)".*/\1/p')")
[ "${named[*]}" = "$version $version $version" ] ||
  fail "version $version, but metainfo, changelog and manual page name: ${named[*]}"

# A fresh root, made once: this release's minimal base, nothing else.
base="$work/base"
if [ "$(cat "$base/.complete" 2>/dev/null)" != "$suite $mirror" ]; then
  step "bootstrapping a minimal $suite"
  rm -rf --one-file-system "$base"
  debootstrap --variant=minbase "$suite" "$base" ${mirror:+"$mirror"} >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap failed (log: $work/debootstrap.log)"; }
  echo "$suite $mirror" >"$base/.complete"
fi

root="$work/root"
unmount_all() {
  # Deepest first; a lazy unmount where a process still holds a mount.
  { grep -o " $root/[^ ]*" /proc/mounts || true; } | sort -r | while read -r point; do
    umount "$point" 2>/dev/null || umount -l "$point"
  done
}
# The root goes at the end, passed or failed (some 500 MB); its logs and screenshots stay in WORK.
remove_root() {
  unmount_all
  rm -rf --one-file-system "$root"
}
trap remove_root EXIT
remove_root
step "copying the fresh root"
cp -a "$base" "$root"
mount -t proc proc "$root/proc" || skip "cannot mount /proc in the root here"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
[ -n "$sources" ] && printf '%s\n' "$sources" >"$root/etc/apt/sources.list"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

step "installing with apt"
mkdir -p "$work/apt-archives"
cp "$work"/apt-archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$root/tmp/"
in_root apt-get update -qq >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get update failed in the root"; }
# Without the recommended packages: the dependencies alone must be enough.
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
  { tail -30 "$work/apt.log"; fail "apt could not install the package"; }
grep -E "^(Need to get|After this operation)" "$work/apt.log" || true
cp -n "$root"/var/cache/apt/archives/*.deb "$work/apt-archives/" 2>/dev/null || true
rm -f "$work/apt-archives/$(basename "$deb")"

# The launcher as the desktop reads it: its Exec command (less field codes, which stand for
# files the desktop hands over) and its icon in the hicolor theme.
desktop=$(in_root dpkg -L gigsmith | grep '^/usr/share/applications/.*\.desktop$') || fail "the package installed no launcher"
entry() { sed -n '/^\[Desktop Entry\]/,/^\[/p' "$root$desktop" | sed -n "s/^$1=//p" | head -n 1; }
command=$(entry Exec | sed -E 's/ *%[fFuUdDnNickvm]//g')
[ -n "$command" ] || fail "$desktop has no Exec line"
icon=$(entry Icon)
compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "the launcher's icon $icon is not in hicolor"
echo "launcher $desktop: Exec=$command, Icon=$icon"

step "starting the launcher's command as a player"
in_root useradd --create-home --shell /bin/sh player
cp "$script" "$root/home/player/launch.txt"
log="$work/launch.log"
status=0
timeout 120 chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin sh -c "cd && $command --headless --script launch.txt" >"$log" 2>&1 || status=$?
cat "$log"
[ "$status" -eq 0 ] || fail "the installed game failed its start from the launcher ($status)"
# An asset left out of the package is reported missing (the build tree does not exist here).
if grep -E "^\[(error|exception|assert)\]" "$log"; then fail "the installed game reported errors"; fi
# It keeps its files in the player's home.
home_data=/home/player/.local/share/Gigsmith/Gigsmith
[ -n "$(ls -A "$root$home_data" 2>/dev/null)" ] || fail "the game kept nothing in $home_data"
# It drew what the build tree's program draws: a font, a glyph or a picture the package lacks
# or misplaces changes a screenshot.
step "comparing with the build tree's program"
rm -rf "$work/built" && mkdir -p "$work/built/home"
(cd "$work/built" && env -i HOME="$work/built/home" LANG=C.UTF-8 PATH=/usr/bin:/bin \
  "$program" --headless --script "$script" --data-dir "$work/built/data" >"$work/built/log" 2>&1) ||
  { cat "$work/built/log"; fail "the build tree's program failed the same script"; }
shots=0
for shot in "$work"/built/*.png; do
  name=$(basename "$shot")
  installed="$root/home/player/$name"
  [ -s "$installed" ] || fail "the installed game wrote no $name"
  cp "$installed" "$work/$name"
  cmp -s "$shot" "$installed" || fail "$name differs from the build tree's (installed: $work/$name, built: $shot)"
  shots=$((shots + 1))
done
[ "$shots" -gt 0 ] || fail "the script took no screenshot to compare"

step "the package installs and starts from its launcher"

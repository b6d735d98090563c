#!/usr/bin/env bash
# Test data that no one here made: OpenCV's sample images and video (Debian package opencv-doc) and
# scikit-image's astronaut portrait (python3-skimage). The packages are downloaded, not installed, and
# only the files the tests use are kept, in the cache below (the build passes the same folder to the
# tests as ZADADUR_TESTDATA_DIR). Quick when the files are present.
set -euo pipefail

dir=${ZADADUR_TESTDATA_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zadadur-testdata}

# file, package, path inside the package, sha256
files=(
  "messi5.jpg opencv-doc usr/share/doc/opencv-doc/examples/data/messi5.jpg 1d570e49654e84c7a943918537bd9e5e1ef82920152e147c834006e235be97c9"
  "basketball1.png opencv-doc usr/share/doc/opencv-doc/examples/data/basketball1.png ba06f6701f7260998b430c39b6557f775497e6ce7b1a74f0b7ea6af371bf54a6"
  "vtest.avi opencv-doc usr/share/doc/opencv-doc/examples/data/vtest.avi 45cddc9490be69345cbdab64ca583be65987e864ca408038e648db99e10516cf"
  "astronaut.png python3-skimage usr/lib/python3/dist-packages/skimage/data/astronaut.png 88431cd9653ccd539741b555fb0a46b61558b301d4110412b5bc28b5e3ea6cb5"
)

have() { [ -f "$dir/$1" ] && [ "$(sha256sum "$dir/$1" | cut -d' ' -f1)" = "$2" ]; }

missing_packages=()
for entry in "${files[@]}"; do
  read -r name package _ hash <<<"$entry"
  if ! have "$name" "$hash" && [[ " ${missing_packages[*]-} " != *" $package "* ]]; then
    missing_packages+=("$package")
  fi
done
[ ${#missing_packages[@]} -eq 0 ] && exit 0

echo "setup: fetching test data from Debian packages: ${missing_packages[*]}"
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" # apt's download user must be able to write here
# (as root, apt warns that it downloads unsandboxed; that is expected here)
(cd "$work" && apt-get download -q "${missing_packages[@]}" >/dev/null 2> >(grep -v "unsandboxed" >&2))

for entry in "${files[@]}"; do
  read -r name package path hash <<<"$entry"
  have "$name" "$hash" && continue
  deb=$(ls "$work"/"${package}"_*.deb)
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work" "./$path"
  got=$(sha256sum "$work/$path" | cut -d' ' -f1)
  if [ "$got" != "$hash" ]; then
    echo "setup: $name from $package has SHA-256 $got, expected $hash" >&2
    exit 1
  fi
  cp "$work/$path" "$dir/$name.part" && mv "$dir/$name.part" "$dir/$name"
done
echo "setup: test data in $dir"

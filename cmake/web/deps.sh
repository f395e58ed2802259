#!/usr/bin/env bash
# Fetches the browser build's libraries as Debian source packages, checks them against their .dsc
# checksums, and builds them with emcc into ${XDG_CACHE_HOME:-~/.cache}/asedio-web/<package>-<version>.
# Writes <cache>/web-deps.cmake (include folders and archives) and prints its path. Idempotent: a
# package already built with the same recipe (its stamp names the recipe) is left alone, and the
# packages still to build are built side by side. One run at a time uses the cache: a second waits.
set -euo pipefail

cache="${XDG_CACHE_HOME:-$HOME/.cache}/asedio-web"
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "web deps: another build is using $cache; waiting for it" >&2
  flock 9
fi
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="$(nproc 2>/dev/null || echo 4)"

# package=version. Recast/Detour comes from the next Debian release (forky): its bookworm source
# file is no longer served, and 1.6.0's API is the one the game uses.
packages=(
  "libsdl2=2.26.5+dfsg-1"
  "bullet=3.24+dfsg-2"
  "sqlite3=3.40.1-2+deb12u2"
  "recastnavigation=1.6.0+dfsg-3"
  "zlib=1:1.2.13.dfsg-1"
)

log() { echo "web deps: $*" >&2; }

# ---- a private apt state: deb-src lines for the machine's own mirror, nothing of the machine's touched ----
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::List-Cleanup=0"
          -o "Debug::NoLocking=1")

mirror_uris() {
  # The mirror the machine already uses, read from its apt sources (deb822 or one-line form).
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/{for (i = 2; i <= NF; i++) print $i}'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; break}}'; } | awk '!seen[$0]++'
}

prepare_apt() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local main="" security="" uri
  while read -r uri; do
    case "$uri" in
      *debian-security*) [ -n "$security" ] || security="$uri" ;;
      *debian*) [ -n "$main" ] || main="$uri" ;;
    esac
  done < <(mirror_uris)
  if [ -z "$main" ]; then
    log "no Debian mirror found in /etc/apt/sources*; cannot fetch the source packages"
    exit 1
  fi
  local key="signed-by=/usr/share/keyrings/debian-archive-keyring.gpg"
  {
    echo "deb-src [$key] $main bookworm main"
    [ -z "$security" ] || echo "deb-src [$key] $security bookworm-security main"
    echo "deb-src [$key] $main forky main"
  } >"$apt_dir/sources.list.new"
  if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" 2>/dev/null || [ ! -f "$apt_dir/updated" ]; then
    mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
    log "reading the source indexes"
    apt-get "${apt_opts[@]}" update -qq 2>&1 | grep -v -E '^W: (Download is performed unsandboxed|.*couldn.t be accessed by user)' >&2 || true
    touch "$apt_dir/updated"
  else
    rm -f "$apt_dir/sources.list.new"
  fi
}

# The source stanza of package=version from the signed indexes.
stanza() {
  local name="${1%%=*}" version="${1#*=}"
  apt-cache "${apt_opts[@]}" showsrc "$name" 2>/dev/null |
    awk -v v="$version" '/^Package:/{keep = 0} /^Version:/{keep = ($2 == v)} {if (keep) print} /^$/{if (keep) exit}' |
    sha256_list
}

# "sum file" lines of the Checksums-Sha256 field of a .dsc or source stanza on stdin.
sha256_list() {
  awk '/^Checksums-Sha256:/{inside = 1; next} /^[^ ]/{inside = 0} inside && NF == 3 {print $1, $3}'
}

# Checks every file the .dsc names against its SHA-256; when the mirror no longer serves the .dsc
# itself, against the same list in the signed source index.
verify() {
  local dir="$1" pkg="$2" sums
  local dsc
  dsc="$(ls "$dir"/*.dsc 2>/dev/null | head -n1 || true)"
  if [ -n "$dsc" ]; then
    sums="$(sha256_list <"$dsc")"
  else
    log "$pkg: no .dsc served; checking against the signed source index's list instead"
    sums="$(stanza "$pkg" | grep -v '\.dsc$')"
  fi
  [ -n "$sums" ] || { log "$pkg: no checksums to check against"; return 1; }
  local sum file
  while read -r sum file; do
    [ -f "$dir/$file" ] || { log "$pkg: $file missing"; return 1; }
    echo "$sum  $dir/$file" | sha256sum --quiet -c - >/dev/null 2>&1 || { log "$pkg: $file does not match its checksum"; return 1; }
  done <<<"$sums"
  # The upstream sources and Debian's packaging, without the optional documentation components.
  grep -E '\.orig\.tar\.|\.debian\.tar\.' <<<"$sums" | awk '{print $2}'
}

# Unpacks the upstream tarball and Debian's packaging into `to`, then applies Debian's patches.
unpack() {
  local dir="$1" pkg="$2" to="$3" files
  files="$(verify "$dir" "$pkg")" || return 1
  rm -rf "$to"
  mkdir -p "$to"
  local f
  for f in $files; do
    case "$f" in
      *.orig.tar.*) tar -xf "$dir/$f" -C "$to" --strip-components=1 || return 1 ;;
    esac
  done
  for f in $files; do
    case "$f" in
      *.debian.tar.*) tar -xf "$dir/$f" -C "$to" || return 1 ;;
    esac
  done
  if [ -f "$to/debian/patches/series" ]; then
    local p
    while read -r p _; do
      case "$p" in ''|'#'*) continue ;; esac
      patch -s -p1 -d "$to" <"$to/debian/patches/$p" || return 1
    done <"$to/debian/patches/series"
  fi
}

fetch() {
  local pkg="$1" dir="$2"
  mkdir -p "$dir/dl"
  if [ ! -f "$dir/dl/.fetched" ]; then
    log "fetching $pkg"
    (cd "$dir/dl" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg" 2>&1 |
       grep -v -E '^W: (Download is performed unsandboxed|.*couldn.t be accessed by user)|^E: Failed to fetch.*\.dsc|^E: Failed to fetch some archives' >&2) || true
    touch "$dir/dl/.fetched"
  fi
  if ! unpack "$dir/dl" "$pkg" "$dir/src"; then
    # A file that fails its check is never used; the next run fetches the package anew.
    rm -rf "$dir/dl" "$dir/src"
    log "$pkg: refused; its downloads are removed, run again to fetch them anew"
    exit 1
  fi
}

# emcmake_build DIR [--targets "A B"] [CMAKE OPTIONS...]: configure and build; all of it is also installed.
emcmake_build() {
  local dir="$1" targets=()
  shift
  if [ "${1:-}" = "--targets" ]; then
    read -r -a targets <<<"$2"
    shift 2
  fi
  emcmake cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dir/install" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/configure.log" 2>&1 ||
    { tail -n 30 "$dir/configure.log" >&2; return 1; }
  cmake --build "$dir/build" -j "$jobs" ${targets[@]:+--target "${targets[@]}"} >"$dir/build.log" 2>&1 ||
    { tail -n 30 "$dir/build.log" >&2; return 1; }
  # A build of chosen targets is installed by its caller: installing everything would ask for the rest.
  [ ${#targets[@]} -gt 0 ] && return 0
  cmake --install "$dir/build" >"$dir/install.log" 2>&1 || { tail -n 30 "$dir/install.log" >&2; return 1; }
}

build_libsdl2() {
  # SDL's configure checks compile hundreds of one-line programs; compiling them without a link each
  # (emcc's link step is the slow part) gives the same SDL_config.h in less time.
  emcmake_build "$1" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_bullet() {
  # Only the rigid-body libraries the game links; Bullet's own build would add its GPU, soft-body
  # and file-loader libraries.
  emcmake_build "$1" --targets "BulletDynamics BulletCollision LinearMath" -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF || return 1
  local dir="$1"
  mkdir -p "$dir/install/lib" "$dir/install/include/bullet"
  cp "$dir"/build/src/{BulletDynamics,BulletCollision,LinearMath}/*.a "$dir/install/lib/"
  (cd "$dir/src/src" && find . -name '*.h' -exec install -D -m 644 {} "$dir/install/include/bullet/{}" \;)
}

build_recastnavigation() {
  emcmake_build "$1" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}

build_sqlite3() {
  # The single-file amalgamation is generated by the source tree's own tools (a native build and
  # tclsh), then compiled once with emcc.
  local dir="$1"
  mkdir -p "$dir/build" "$dir/install/include" "$dir/install/lib"
  (cd "$dir/build" && "$dir/src/configure" --disable-tcl >"$dir/configure.log" 2>&1 &&
     make sqlite3.c >"$dir/build.log" 2>&1) || { tail -n 30 "$dir/build.log" "$dir/configure.log" >&2; return 1; }
  emcc -O2 -c "$dir/build/sqlite3.c" -o "$dir/build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DQS=0 -DSQLITE_DEFAULT_FOREIGN_KEYS=1 >>"$dir/build.log" 2>&1 || { tail -n 30 "$dir/build.log" >&2; return 1; }
  emar rcs "$dir/install/lib/libsqlite3.a" "$dir/build/sqlite3.o"
  cp "$dir/build/sqlite3.h" "$dir/install/include/"
}

build_zlib() {
  # The library's own sources compiled once with emcc, as for SQLite: its build system would also
  # make the shared library and the example programs, which the page has no use for. The gz* file
  # functions stay out; replays are deflated in memory.
  local dir="$1" f
  mkdir -p "$dir/build" "$dir/install/include" "$dir/install/lib"
  for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -c "$dir/src/$f.c" -o "$dir/build/$f.o" -I"$dir/src" >>"$dir/build.log" 2>&1 ||
      { tail -n 30 "$dir/build.log" >&2; return 1; }
  done
  emar rcs "$dir/install/lib/libz.a" "$dir/build"/*.o
  cp "$dir/src/zlib.h" "$dir/src/zconf.h" "$dir/install/include/"
}

# What a package's build depends on besides its version: its recipe here and the compiler. A changed
# recipe builds the package again.
recipe() {
  # emcc's first line is read from all of its output: a `| head -n1` could end emcc with SIGPIPE,
  # which pipefail turns into a failed build now and then.
  local compiler
  compiler="$(emcc --version 2>/dev/null)" || true
  { declare -f "build_$1" emcmake_build; echo "${compiler%%$'\n'*}"; } | sha256sum | cut -c1-16
}

prepare_apt
declare -A prefix
to_build=()
for pkg in "${packages[@]}"; do
  name="${pkg%%=*}"
  version="${pkg#*=}"
  # A Debian epoch ("1:") stays out of the folder's name: a colon in a path is a separator to some tools.
  dir="$cache/$name-${version#*:}"
  prefix[$name]="$dir/install"
  [ "$(cat "$dir/install/.built" 2>/dev/null)" = "$(recipe "$name")" ] && continue
  rm -rf "$dir/build" "$dir/install"
  fetch "$pkg" "$dir"
  to_build+=("$pkg")
done

# SDL's configure step runs hundreds of one-file compiles one after another, so the others build
# beside it rather than after it.
declare -A building
for pkg in "${to_build[@]}"; do
  name="${pkg%%=*}"
  version="${pkg#*=}"
  dir="$cache/$name-${version#*:}"
  log "building $name $version with emcc"
  ( "build_${name}" "$dir" && recipe "$name" >"$dir/install/.built" ) &
  building[$name]=$!
done
failed=()
for name in "${!building[@]}"; do
  wait "${building[$name]}" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  log "the build of ${failed[*]} failed (its log is above and in $cache/<package>-<version>/)"
  exit 1
fi

out="$cache/web-deps.cmake"
cat >"$out.new" <<EOF
# Written by cmake/web/deps.sh: the browser build's libraries, built with emcc from Debian sources.
set(ASEDIO_WEB_SDL2_PREFIX "${prefix[libsdl2]}")
set(ASEDIO_WEB_BULLET_PREFIX "${prefix[bullet]}")
set(ASEDIO_WEB_SQLITE_PREFIX "${prefix[sqlite3]}")
set(ASEDIO_WEB_RECAST_PREFIX "${prefix[recastnavigation]}")
set(ASEDIO_WEB_ZLIB_PREFIX "${prefix[zlib]}")
EOF
mv "$out.new" "$out"
echo "$out"

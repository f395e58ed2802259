# Sourced by the set-up scripts: installs missing Debian packages, waiting for another apt or dpkg to
# finish rather than failing. `ensure_packages CALLER PACKAGE...`
#
# dpkg's own lock is waited for by apt itself (DPkg::Lock::Timeout); the package lists' and the
# download cache's locks are not, so a call that finds one of those held is tried again.

apt_lock_wait_seconds=${ASEDIO_APT_LOCK_WAIT:-1800}

# Runs apt-get with its arguments as root, again while another process holds one of apt's locks.
apt_get_waiting() {
  local caller=$1 out status waited=0
  shift
  while :; do
    status=0
    out=$($apt_sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$apt_lock_wait_seconds" "$@" 2>&1) ||
      status=$?
    if [ "$status" -eq 0 ] || ! grep -q -E 'Could not get lock|Unable to lock|Unable to acquire' <<<"$out"; then
      [ "$status" -eq 0 ] || printf '%s\n' "$out" >&2
      return "$status"
    fi
    if [ "$waited" -ge "$apt_lock_wait_seconds" ]; then
      echo "$caller: another package manager held apt's lock for ${waited} s; giving up:" >&2
      printf '%s\n' "$out" >&2
      return "$status"
    fi
    [ "$waited" -eq 0 ] && echo "$caller: another package manager is running; waiting up to ${apt_lock_wait_seconds} s for it to finish" >&2
    sleep 5
    waited=$((waited + 5))
  done
}

ensure_packages() {
  local caller=$1 p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  apt_sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then apt_sudo="sudo"; else
      echo "$caller: these packages are missing and installing them needs root: ${missing[*]}" >&2
      return 1
    fi
  fi
  echo "$caller: installing ${missing[*]}" >&2
  apt_get_waiting "$caller" update -qq >/dev/null
  apt_get_waiting "$caller" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

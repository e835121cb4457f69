#!/usr/bin/env bash
# The package as a shop meets it, as root on this machine: built the Debian way, clean for
# lintian and the desktop's validators, installed with apt, started from its menu entry by two
# new users under Xvfb (each gets settings and a log of their own that the other cannot read),
# then removed, which leaves the users' logs in place. The temporary users are deleted and the
# package is removed afterwards, also when a check fails.
#   bash tests/package/test-package.sh
# Leaves the package and the screenshot of the main window the metainfo shows in dist/.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "$(id -u)" != 0 ]; then
    echo "the package test installs a package and adds users: run it as root" >&2
    exit 1
fi
app_id=com.example.quillbarn.tallyport
entry=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml

step() { printf '== package test, %4d s: %s\n' "$SECONDS" "$*"; }
fail() {
    printf 'FAIL (package test): %s\n' "$*" >&2
    exit 1
}
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }

bash scripts/install-packages.sh lintian desktop-file-utils appstream xvfb xauth xdotool \
    xclip scrot sqlcipher >/dev/null

step "build"
bash scripts/package.sh
deb=$(ls dist/tallyport_*.deb)

step "lintian $deb"
lintian --fail-on error,warning --display-info "$deb"

work=$(mktemp -d)
chmod 755 "$work"
users=()
cleanup() {
    for user in "${users[@]}"; do
        userdel --remove "$user" 2>/dev/null || echo "could not delete the user $user" >&2
    done
    if dpkg-query -W -f='${Status}' tallyport 2>/dev/null | grep -q 'install ok installed'; then
        apt remove -y tallyport >/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

step "install"
apt install -y --reinstall "./$deb"
issues=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $issues"
[ -z "$issues" ] || fail "desktop-file-validate: $issues"
issues=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $issues"
if grep -Eq '^[EWIP]:' <<<"$issues"; then fail "appstreamcli: $issues"; fi

cp tests/package/user-session.sh "$work/"
mkdir "$work/empty-skeleton"

# A new user with an empty home that others may look into, so that only the program's own
# permissions keep the log private.
new_user() {
    useradd --create-home --skel "$work/empty-skeleton" --shell /bin/bash "$1"
    users+=("$1")
    chmod 755 "$(home_of "$1")"
}
home_of() { getent passwd "$1" | cut -d: -f6; }

# Runs a command as the user with the environment a login gives, plus the variables given
# before it (NAME=value).
as_user() {
    local user=$1
    shift
    local runtime=$work/runtime-$user
    mkdir -p -m 700 "$runtime"
    chown "$user" "$runtime"
    runuser -u "$user" -- env -i HOME="$(home_of "$user")" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" "$@"
}

# Runs the program as the user under a display of its own (user-session.sh).
session() {
    local user=$1
    shift
    local variables=()
    while [[ $1 == *=* ]]; do
        variables+=("$1")
        shift
    done
    as_user "$user" "${variables[@]}" \
        xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        bash "$work/user-session.sh" "$entry" "$@"
}

# Checks one user's settings and log; prints the log's password.
check_user_files() {
    local user=$1 config=$2 data=$3
    local mode
    for path in "$config" "$data"; do
        mode=$(stat -c '%a %U' "$path") || fail "$path was not made"
        [ "$mode" = "700 $user" ] || fail "$path is '$mode', not '700 $user'"
    done
    for path in "$config/tallyport.ini" "$data/server.mdb"; do
        mode=$(stat -c '%a %U' "$path") || fail "$path was not made"
        [ "$mode" = "600 $user" ] || fail "$path is '$mode', not '600 $user'"
    done
    local password
    password=$(sed -n 's/^password=//p' "$config/tallyport.ini")
    [[ $password =~ ^[A-Za-z0-9]{24}$ ]] || fail "$user's settings hold no password of their own"
    printf '%s' "$password"
}

# The parcels in a user's log, "product/buyer/courier/tracking" separated by spaces, read as
# that user with the sqlcipher shell.
parcels() {
    local user=$1 log=$2 password=$3
    printf "PRAGMA key = '%s';\nselect 商品名称 || '/' || 买家姓名 || '/' || 快递公司 || '/' || 快递编号 from 发货数据库 order by 编号;\n" \
        "$password" | runuser -u "$user" -- sqlcipher "$log" | paste -s -d ' '
}

seller=tp-seller-$$
packer=tp-packer-$$
new_user "$seller"
new_user "$packer"
seller_home=$(home_of "$seller")
packer_home=$(home_of "$packer")
mkdir "$work/screenshot"
chown "$seller" "$work/screenshot"

step "first start of $seller, from the menu entry, with the usual folders"
seller_parcels="青花瓷茶杯/李雷/顺丰快递/SF1001 紫砂壶/韩梅梅/圆通快递/YT2002 茶叶罐/王芳/Ems快递/EA300003CN"
# shellcheck disable=SC2086 # one argument per field
session "$seller" TALLYPORT_SCREENSHOT="$work/screenshot/main-window.png" ${seller_parcels//\// }
seller_password=$(check_user_files "$seller" "$seller_home/.config/tallyport" \
    "$seller_home/.local/share/tallyport")
seller_log=$seller_home/.local/share/tallyport/server.mdb
found=$(parcels "$seller" "$seller_log" "$seller_password")
[ "$found" = "$seller_parcels" ] || fail "$seller's log holds '$found'"
cp "$work/screenshot/main-window.png" dist/main-window.png

step "first start of $packer, with XDG_CONFIG_HOME and XDG_DATA_HOME of their own"
session "$packer" XDG_CONFIG_HOME="$packer_home/settings" XDG_DATA_HOME="$packer_home/data" \
    白瓷盘 张伟 中通速递 ZT4004
packer_password=$(check_user_files "$packer" "$packer_home/settings/tallyport" \
    "$packer_home/data/tallyport")
packer_log=$packer_home/data/tallyport/server.mdb
found=$(parcels "$packer" "$packer_log" "$packer_password")
[ "$found" = "白瓷盘/张伟/中通速递/ZT4004" ] || fail "$packer's log holds '$found'"
[ "$seller_password" != "$packer_password" ] || fail "both users have the same password"

step "each log is its user's alone"
for path in "$packer_log" "$packer_home/settings/tallyport/tallyport.ini"; do
    if runuser -u "$seller" -- cat "$path" >/dev/null 2>&1; then fail "$seller can read $path"; fi
done
for path in "$seller_log" "$seller_home/.config/tallyport/tallyport.ini"; do
    if runuser -u "$packer" -- cat "$path" >/dev/null 2>&1; then fail "$packer can read $path"; fi
done

step "second start of $seller finds the log"
session "$seller" 青花瓷茶杯 李雷 顺丰快递 SF1005
seller_parcels+=" 青花瓷茶杯/李雷/顺丰快递/SF1005"
found=$(parcels "$seller" "$seller_log" "$seller_password")
[ "$found" = "$seller_parcels" ] || fail "$seller's log holds '$found'"

step "the tools read the user's own settings for the user's own log"
report=$(as_user "$seller" tallyport-check "$seller_log") || fail "tallyport-check: $report"
[[ $report == *"is sound: 4 records"* ]] || fail "tallyport-check: $report"

step "removal leaves the users' logs"
apt remove -y tallyport
[ ! -e /usr/bin/tallyport ] || fail "/usr/bin/tallyport is still there"
for path in "$seller_log" "$seller_home/.config/tallyport/tallyport.ini" "$packer_log" \
    "$packer_home/settings/tallyport/tallyport.ini"; do
    [ -f "$path" ] || fail "$path went with the package"
done
found=$(parcels "$seller" "$seller_log" "$seller_password")
[ "$found" = "$seller_parcels" ] || fail "$seller's log holds '$found'"

step "passed; the main window's screenshot is dist/main-window.png"

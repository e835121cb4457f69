#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL cluster that accepts TLS connections only
# (hostssl lines, ssl on), with a throwaway certificate authority that signed the server's
# certificate for "localhost". Listens on the loopback address only; stopped and removed
# afterwards, whatever the command does. Works as root (the server then runs as "postgres").
#   scripts/with-tls-postgresql.sh command [arguments...]
# The command finds the server as with scripts/with-postgresql.sh (TALLYPORT_TEST_SERVER,
# TALLYPORT_TEST_SERVER_USER, TALLYPORT_TEST_SERVER_PASSWORD, a superuser that logs in over
# verified TLS) and besides:
#   TALLYPORT_TEST_SERVER_SSL  the libpq settings that verify the server (sslmode, sslrootcert)
#   TALLYPORT_TLS_CA           the authority that signed the server's certificate
#   TALLYPORT_TLS_OTHER_CA     an authority that did not
# It may restart the server without TLS (plain connections allowed) and with it again:
#   scripts/with-tls-postgresql.sh --restart plain|tls
set -euo pipefail

bindir=$(pg_config --bindir 2>/dev/null || true)
[ -x "$bindir/pg_ctl" ] || bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
# The server refuses to run as root.
as_server() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
start_server() { # plain|tls
    local ssl=on
    [ "$1" = plain ] && ssl=off
    as_server "$bindir/pg_ctl" start --wait --silent -D "$dir/data" -l "$dir/server.log" \
        -o "-c ssl=$ssl -c hba_file=$dir/hba-$1.conf" >/dev/null
}

if [ "${1:-}" = --restart ]; then
    dir=${TALLYPORT_TLS_DIR:?"not started by $0"}
    as_server "$bindir/pg_ctl" stop --wait --silent -D "$dir/data" -m fast
    start_server "$2"
    exit 0
fi

dir=$(mktemp -d)
cleanup() {
    as_server "$bindir/pg_ctl" stop --wait --silent -D "$dir/data" -m immediate >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap cleanup EXIT

# Two authorities, and the server's key and certificate signed by the first.
authority() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tallyport test $1" \
        -keyout "$dir/$1.key" -out "$dir/$1.crt" 2>/dev/null
}
authority ca
authority other-ca
openssl req -newkey rsa:2048 -nodes -subj /CN=localhost -keyout "$dir/server.key" \
    -out "$dir/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost\n' >"$dir/server.ext"
openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -CAcreateserial \
    -days 2 -extfile "$dir/server.ext" -out "$dir/server.crt" 2>/dev/null
chmod 600 "$dir/server.key"

admin=tallyport_test_admin
password=$(openssl rand -hex 16)
printf '%s\n' "$password" >"$dir/password"
for mode in tls plain; do
    line=hostssl
    [ $mode = plain ] && line=host
    printf '%s all all 127.0.0.1/32 scram-sha-256\n%s all all ::1/128 scram-sha-256\n' \
        $line $line >"$dir/hba-$mode.conf"
done
[ "$(id -u)" = 0 ] && chown -R postgres: "$dir"
as_server "$bindir/initdb" --pgdata="$dir/data" --username=$admin --pwfile="$dir/password" \
    --auth=scram-sha-256 --encoding=UTF8 --no-sync >/dev/null

# A free port: another server on this machine may take one between the look and the start.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    port=$((20000 + RANDOM % 40000))
    cat >>"$dir/data/postgresql.conf" <<CONF
port = $port
listen_addresses = 'localhost'
unix_socket_directories = '$dir'
ssl_cert_file = '$dir/server.crt'
ssl_key_file = '$dir/server.key'
fsync = off
CONF
    if start_server tls; then break; fi
    [ $attempt = 10 ] && { cat "$dir/server.log" >&2; exit 1; }
done

export TALLYPORT_TLS_DIR="$dir"
export TALLYPORT_TEST_SERVER="host=localhost port=$port"
export TALLYPORT_TEST_SERVER_SSL="sslmode=verify-full sslrootcert=$dir/ca.crt"
export TALLYPORT_TEST_SERVER_USER=$admin TALLYPORT_TEST_SERVER_PASSWORD="$password"
export TALLYPORT_TLS_CA="$dir/ca.crt" TALLYPORT_TLS_OTHER_CA="$dir/other-ca.crt"
unset PGHOST PGPORT PGUSER PGPASSWORD PGDATABASE PGSSLMODE PGSSLROOTCERT PGSYSCONFDIR
status=0
"$@" || status=$?
exit $status

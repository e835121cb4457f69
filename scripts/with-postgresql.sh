#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL cluster (pg_virtualenv from postgresql-common)
# that listens on the loopback address only and is dropped afterwards; works as root.
#   scripts/with-postgresql.sh [--durable] command [arguments...]
# The command finds the server in TALLYPORT_TEST_SERVER (host and port, as a libpq connection
# string), TALLYPORT_TEST_SERVER_USER and TALLYPORT_TEST_SERVER_PASSWORD (its superuser).
# libpq's own PG* variables are cleared, so that nothing reaches the program under test by
# accident. It may stop and start the cluster with
#   pg_ctlcluster "$PGVERSION" regress stop|start
# (PGVERSION and PG_CLUSTER_CONF_ROOT stay set for that).
# pg_virtualenv turns the server's flushes to disk off for speed; --durable keeps them on, for
# measurements that compare with a file flushed at every write.
set -euo pipefail
options=(-t -o "listen_addresses=localhost")
if [ "${1:-}" = --durable ]; then
    options+=(-o "fsync=on")
    shift
fi
# pg_virtualenv reports its cluster on standard output; the command's own output stays clean.
exec 3>&1
exec pg_virtualenv "${options[@]}" bash -c '
    export TALLYPORT_TEST_SERVER="host=$PGHOST port=$PGPORT"
    export TALLYPORT_TEST_SERVER_USER="$PGUSER" TALLYPORT_TEST_SERVER_PASSWORD="$PGPASSWORD"
    unset PGHOST PGPORT PGUSER PGPASSWORD PGDATABASE PGSYSCONFDIR
    exec "$@" >&3' bash "$@" >&2

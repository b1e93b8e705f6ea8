# Sourced by the scripts that run the game: a web server on 127.0.0.1 for the start-up internet
# check, so the runs do not depend on reaching the real address from the machine they run on.
#   start_local_internet              # sets LOCAL_INTERNET_URL; stop_local_internet ends it
#   use_local_internet DATA_DIR       # the game run with --data-dir DATA_DIR checks that server
start_local_internet() {
  local ready
  ready="$(mktemp /tmp/wardly-internet-XXXXXX)"
  python3 - "$ready" <<'PY' &
import http.server, sys
class Answer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answer)
with open(sys.argv[1], "w") as f:
    f.write("http://127.0.0.1:%d/\n" % server.server_address[1])
server.serve_forever()
PY
  LOCAL_INTERNET_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$ready" ] && break
    sleep 0.05
  done
  LOCAL_INTERNET_URL="$(cat "$ready")"
  rm -f "$ready"
  [ -n "$LOCAL_INTERNET_URL" ] || { echo "local_internet: the server did not start" >&2; return 1; }
}
stop_local_internet() {
  [ -n "${LOCAL_INTERNET_PID:-}" ] && kill "$LOCAL_INTERNET_PID" 2>/dev/null
  LOCAL_INTERNET_PID=
}
use_local_internet() {
  mkdir -p "$1/config" &&
    printf '{"internetCheckUrl": "%s", "supportUrl": "%s"}\n' "$LOCAL_INTERNET_URL" \
      "$LOCAL_INTERNET_URL" >"$1/config/settings.json"
}

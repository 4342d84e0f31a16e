#!/usr/bin/env python3
"""Plays the cloud save's walks on three devices of one player, against a game server of their own on loopback.

    with-server.py PLAYTEST SERVER

The server gets a self-signed certificate and a free port, and each device a data folder whose services.json points at
it; all share one games profile, as machines with a copy of the same profile file do. Tokens read the clock, so the
game is given the real time. The first device signs in at the miners town; the second, a new game, finds that save in
the cloud and takes it; the third, a new game too, leaves the choice to the story player, who keeps its own. Then no
token, no profile secret and no server key may be found in a save, a log or any other file but the credentials' own.
Another player, of a profile of their own, buys something after the story's end, and the next start, at the end
window, keeps the session and uploads nothing.
"""
import base64
import json
import os
import re
import shlex
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# A token is a base64url JSON payload and a signature: the payload always starts with `{"`.
TOKEN = re.compile(rb'eyJ[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{16,}')
# What the store leaves on a device that bought no-ads: the purchase comes back on each of the player's devices.
NO_ADS_KEYS = ("plexora_noads", "Purchased_zelvane.run.noads")
SERVER_START_SECONDS = 20

playtest, server = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
walks = Path(__file__).resolve().parent
work = Path(tempfile.mkdtemp(prefix="dustreach-cloud-walks-"))
failures = []


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(folder, port):
    folder.mkdir(mode=0o700)
    certificate, key = folder / "certificate.pem", folder / "private-key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    # The game's clock runs ahead of the real one while frames run faster than real time: a day covers any walk.
    options = [server, "--host", "127.0.0.1", "--port", str(port), "--data-dir", folder / "data",
               "--certificate", certificate, "--private-key", key, "--access-seconds", "86400"]
    key = subprocess.run([*options, "--show-key"], capture_output=True, text=True, check=True).stdout.strip()
    process = subprocess.Popen(options, stdout=open(folder / "server.log", "wb"), stderr=subprocess.STDOUT)
    deadline = time.monotonic() + SERVER_START_SECONDS
    while time.monotonic() < deadline and process.poll() is None:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return process, certificate, key
        except OSError:
            time.sleep(0.1)
    raise SystemExit(f"the game server did not start: {(folder / 'server.log').read_text()}")


def play(walk, device, port, certificate, environment):
    device.mkdir(exist_ok=True)
    (device / "services.json").write_text(json.dumps(
        {"cloud": {"host": "127.0.0.1", "port": port, "certificate": str(certificate)}}))
    options = []
    for line in (walks / walk).read_text().splitlines():
        if line.startswith("# options:"):
            options += shlex.split(line.removeprefix("# options:"))
    command = [playtest, "--strict", "--utc", str(int(time.time())), "--data-dir", device, *options, walk]
    with open(device.with_suffix(".log"), "wb") as log:
        result = subprocess.run(command, cwd=walks, env=environment, stdout=subprocess.PIPE, stderr=log)
    sys.stdout.write(result.stdout.decode())
    if result.returncode != 0:
        sys.stderr.write(device.with_suffix(".log").read_text(errors="replace")[-6000:])
        raise SystemExit(f"{walk} failed")
    states = [json.loads(line) for line in result.stdout.decode().splitlines() if line.startswith('{"scene"')]
    return states[-1] if states else None


def secrets(first, profile, server_key):
    """What must stay where it is kept: the tokens the first device holds, the profile's secret, the server key."""
    found = [token.encode() for token in json.loads((first / "credentials.json").read_text()).values()]
    if len(found) != 2 or not all(TOKEN.fullmatch(token) for token in found):
        failures.append("the first device keeps no session in its credentials")
    found.append(json.loads((profile / "dustreach" / "games-profile.json").read_text())["secret"].encode())
    return found + [server_key.encode()]


def cloud_save(server_folder, device):
    """The device's player's cloud save on the server, and how often it has been written; none when there is none."""
    token = json.loads((device / "credentials.json").read_text())["CloudSessionAuthToken"]
    payload = token.split(".")[0]
    user = json.loads(base64.urlsafe_b64decode(payload + "=" * (-len(payload) % 4)))["uid"]
    with sqlite3.connect(server_folder / "data" / "cloud.db") as store:
        found = store.execute("SELECT value, version FROM objects WHERE user_id = ? AND collection = ? AND object_key = ?",
                              (user, "UserDataCollection", "UserDataKey")).fetchone()
    return (json.loads(found[0]), found[1]) if found else (None, 0)


def check_after_end(server_folder, port, certificate, environment):
    """A player of a profile of their own buys something after the story's end, and starts again at its end."""
    device = work / "ended"
    play("after-end.walk", device, port, certificate, environment)
    bought, version = cloud_save(server_folder, device)
    with sqlite3.connect(device / "save.db") as save:
        device_id = save.execute("SELECT value FROM kv WHERE key = 'PurchaseProceedLastDeviceId'").fetchone()
    if not bought or "GameplaySessionModel" not in bought:
        failures.append("the purchase after the end uploaded no whole save")
    elif not device_id or bought["StoreModel"]["Data"].get("PurchaseProceedLastDeviceId") != device_id[0]:
        failures.append("the purchase after the end is not in the cloud save")
    play("end-restart.walk", device, port, certificate, environment)
    if cloud_save(server_folder, device) != (bought, version):
        failures.append("the end window's start changed the cloud save")


def check_nothing_leaks(known):
    for file in sorted(path for path in work.rglob("*") if path.is_file()):
        if file.name in ("credentials.json", "games-profile.json", "token-secret") or file.suffix == ".pem":
            continue
        text = file.read_bytes()
        if TOKEN.search(text) or any(secret in text for secret in known):
            failures.append(f"a token or secret is in {file.relative_to(work)}")


def main():
    port = free_port()
    server_process, certificate, server_key = start_server(work / "server", port)
    profile = work / "profile"
    profile.mkdir(mode=0o700)
    environment = dict(os.environ, XDG_CONFIG_HOME=str(profile))
    # The tokens go to the owner-only file: no keyring of whoever runs this is touched.
    environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
    try:
        first, second = work / "first", work / "second"
        signed_in = play("sign-in.walk", first, port, certificate, environment)
        known = secrets(first, profile, server_key)

        second.mkdir()
        with sqlite3.connect(first / "save.db") as source, sqlite3.connect(second / "save.db") as target:
            target.execute("CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
            target.executemany("INSERT INTO kv (key, value) VALUES (?, ?)", source.execute(
                f"SELECT key, value FROM kv WHERE key IN ({','.join('?' * len(NO_ADS_KEYS))})", NO_ADS_KEYS))
        taken = play("conflict.walk", second, port, certificate, environment)

        for field in ("scene", "task", "items"):
            if signed_in[field] != taken[field]:
                failures.append(f"the cloud save's {field} came back as {taken[field]}, not {signed_in[field]}")
        if (second / "credentials.json").exists() and json.loads((second / "credentials.json").read_text()):
            failures.append("the second device still keeps a session after signing out")
        play("keep-this-device.walk", work / "third", port, certificate, environment)

        ended_profile = work / "ended-profile"
        ended_profile.mkdir(mode=0o700)
        check_after_end(work / "server", port, certificate, dict(environment, XDG_CONFIG_HOME=str(ended_profile)))
    finally:
        server_process.kill()
        server_process.wait()
    check_nothing_leaks(known)
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    if not failures:
        shutil.rmtree(work)
    return 1 if failures else 0


sys.exit(main())

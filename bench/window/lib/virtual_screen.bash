# Pieces the window measurements share (sourced, not run: `make bench` runs only
# bench/window/*.sh).

# The simulator's two window titles, as map_watch waits for them.
panel_title="トワリム - 型番:fareunit"
console_title="集中操作盤"

# copy_simulator BIN_DIR DEST REPO: a copy of a build's bin/ at DEST with a settings file made as
# `make run` makes it, from REPO's examples.
copy_simulator() {
    cp -a "$1" "$2"
    rm -f "$2/fareunit.in4"
    "$2/fareunit-tool" settings init --examples "$3/examples" -o "$2/fareunit.in4" >&2
}

# start_window_manager: openbox on $DISPLAY, waited for until it has taken the screen, so that it
# maps every window alike; its process id in wm_pid.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
}

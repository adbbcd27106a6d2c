# shellcheck shell=bash disable=SC2034 # sets variables for the scripts that source it
# Shared by the scripts that build: installs missing Debian packages and
# configures and builds a build tree. Sourced, not run.

# What building and opening the window needs: the compiler, CMake, Qt 6
# Widgets, Qt's X11 and Wayland platform plugins, Qt's
# catalog tools, which compile the program's catalogs, Qt's own
# translations, for Qt's menus in the user's language, and dpkg-dev, whose
# dpkg-buildflags gives Debian's hardening flags.
NUMBER_TOOL_RUN_PACKAGES=(cmake g++ make qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-l10n-tools qt6-translations-l10n
                          dpkg-dev)
# What the test command needs on top: Qt's private headers (the window tests
# switch accessibility on through them), GoogleTest, Google Benchmark, clang
# with libFuzzer, the start-up probe's xcb, the desktop file validators, and
# weston, the headless Wayland compositor the window is tested on; and for
# the screen-reader test Orca, speech-dispatcher, Xvfb, a D-Bus session with
# the accessibility bus, xdotool to type and click, xclip to paste,
# x11-utils (xwininfo, where the X server has the window; xprop, which sets
# a scaled desktop's Xft.dpi), and
# pgrep, with which Orca looks for itself; Python's AT-SPI bindings, with
# which the tests write text into the window as other assistive technology
# does; the XDG desktop portal with its GTK backend, dconf and gsettings,
# which tell the window the desktop's style as GNOME does, and ImageMagick,
# which takes the screenshots its contrast is measured on; the X libraries
# with which the typing benchmark sends keys and watches the window repaint
# (XTest, DAMAGE); valgrind, which counts the start-up's and a keystroke's
# instructions; and what checks the Debian package:
# git (it is built from clones), file (dpkg-shlibdeps), lintian and
# devscripts (hardening-check); and clang-format, which checks the code's
# format.
NUMBER_TOOL_PACKAGES=("${NUMBER_TOOL_RUN_PACKAGES[@]}"
                      qt6-base-private-dev libgtest-dev libbenchmark-dev libxcb1-dev clang libclang-rt-dev
                      desktop-file-utils appstream weston
                      orca speech-dispatcher xvfb x11-utils dbus-daemon at-spi2-core xdotool xclip procps
                      python3-gi gir1.2-atspi-2.0
                      xdg-desktop-portal xdg-desktop-portal-gtk dconf-service dconf-gsettings-backend libglib2.0-bin
                      gsettings-desktop-schemas imagemagick libxtst-dev libxdamage-dev
                      valgrind git file lintian devscripts clang-format)

# The input methods the tests type through, as Japanese, Chinese and Korean
# desktops set them up: Fcitx 5 with its Qt 6 module, Mozc, Pinyin and
# Hangul, and IBus with Mozc.
NUMBER_TOOL_INPUT_METHOD_PACKAGES=(fcitx5 fcitx5-frontend-qt6 fcitx5-mozc fcitx5-chinese-addons fcitx5-hangul ibus ibus-mozc)

# The desktop tasks of the program's languages that bring fonts of their
# own: Japanese, Korean, Chinese, Arabic, Persian and Hebrew.
NUMBER_TOOL_FONT_TASKS=(task-japanese-desktop task-korean-desktop task-chinese-s-desktop task-chinese-t-desktop
                        task-arabic-desktop task-persian-desktop task-hebrew-desktop)

# desktop_task_fonts: the fonts those tasks recommend in this release, which
# a desktop installed with them has (VL Gothic and IPA for Japanese, Nanum
# and Noto CJK for Korean, ...): of each choice ("a | b"), the first that
# can be installed. A font a task names but the release lacks (KACST in
# Debian 13) is named on standard error, as a desktop goes without it too.
desktop_task_fonts() {
    local recommends choice alternative found
    recommends=$(apt-cache show "${NUMBER_TOOL_FONT_TASKS[@]}" 2>/dev/null | sed -n 's/^Recommends: //p')
    if [ -z "$recommends" ]; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        "${sudo[@]}" apt-get update -q >&2
        recommends=$(apt-cache show "${NUMBER_TOOL_FONT_TASKS[@]}" 2>/dev/null | sed -n 's/^Recommends: //p')
    fi
    tr ',' '\n' <<<"$recommends" | sort -u | while read -r choice; do
        found=
        for alternative in ${choice//|/ }; do
            [[ $alternative == fonts-* ]] || continue
            if grep -q 'Candidate: [^(]' <<<"$(apt-cache policy "$alternative" 2>/dev/null)"; then
                found=$alternative
                break
            fi
        done
        if [ -n "$found" ]; then
            echo "$found"
        elif [[ $choice == *fonts-* ]]; then
            echo "$(release_name): $choice, which a desktop task recommends, cannot be installed; the tests go without it." >&2
        fi
    done | sort -u
}

# release_in_the_making: whether this system is Debian testing or unstable,
# which name no version.
release_in_the_making() {
    # shellcheck source=/dev/null
    (. /etc/os-release && [ -z "${VERSION_ID:-}" ])
}

# Installs whichever of the given Debian packages are missing, saying which.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != "installed" ]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    # Recommended packages are left out: they would double what is installed
    # (desktop services, drivers, toolkits) and nothing here needs them.
    local log status
    log=$(mktemp)
    # APT's account is shown as it goes and kept; its exit status too,
    # whatever the caller's shell options make of a pipeline's.
    { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" 2>&1 && echo 0 >"$log.status" || echo $? >"$log.status"; } | tee "$log"
    status=$(cat "$log.status")
    if [ "$status" -ne 0 ]; then
        # A release in the making (Debian testing) may lack a package or
        # hold one that cannot be installed for a day: which, and why, in
        # one line after APT's own account.
        echo "$(release_name) cannot install what the tests need: $(install_failure "$log" "${missing[@]}")" >&2
    fi
    rm -f "$log" "$log.status"
    return "$status"
}

# release_name: "Debian forky", say, from the system's os-release.
release_name() {
    # shellcheck source=/dev/null
    (. /etc/os-release && echo "${NAME%% *} ${VERSION_CODENAME:-$VERSION_ID}")
}

# install_failure LOG PACKAGE...: the first reason APT gave in LOG for not
# installing, as "package: reason"; when the log names none, APT is asked
# again with a dry run, which tells a package's unmet dependencies.
install_failure() {
    local log=$1
    shift
    local reason
    reason=$(sed -n \
        -e "s/^E: Unable to locate package \(.*\)/\1: not in the archive/p" \
        -e "s/^E: Package '\(.*\)' has no installation candidate/\1: no version of it can be installed/p" \
        -e 's/^ \([^ ]*\) : \(Depends\|PreDepends\|Breaks\|Conflicts\): \(.*\)/\1: \2: \3/p' \
        -e 's|^E: Failed to fetch .*/\([^/_]*\)_[^/]*\.deb *\(.*\)|\1: its file could not be fetched (\2)|p' \
        "$log" | head -n 1)
    if [ -z "$reason" ]; then
        reason=$(apt-get install -s -q --no-install-recommends "$@" 2>&1 | sed -n \
            -e 's/^ \([^ ]*\) : \(Depends\|PreDepends\|Breaks\|Conflicts\): \(.*\)/\1: \2: \3/p' \
            -e 's/^E: \(.*\)/\1/p' | head -n 1)
    fi
    echo "${reason:-APT gave no reason; its output is above}"
}

# debian_build_flags: the CMake arguments that build with Debian's release
# flags (dpkg-buildflags, from dpkg-dev) and all of its hardening: fortified
# sources, the strong stack protector, stack clash and control-flow
# protection, full RELRO and immediate binding. Debian 12's dpkg-buildflags
# does not know the two protections that Debian 13's adds, so they are added
# where missing. Source paths are written relative to the checkout, so where
# it lies leaves no trace in the binary.
debian_build_flags() {
    local cppflags cxxflags ldflags flag
    cppflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
    cxxflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
    ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
    for flag in -fstack-clash-protection -fcf-protection; do
        [[ " $cxxflags " == *" $flag"[\ =]* ]] || cxxflags+=" $flag"
    done
    # Debian 12's C library start files carry no control-flow protection
    # mark, so the linker would drop it from the program although every
    # object of ours has it; those few instructions are safe under it, and
    # Debian 13's C library marks the same code.
    if ! readelf -n "$(g++ -print-file-name=Scrt1.o)" | grep -q 'IBT, SHSTK'; then
        ldflags+=" -Wl,-z,ibt -Wl,-z,shstk"
    fi
    printf '%s\n' "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
}

# configure BUILD_DIR [CMAKE_ARGUMENTS...]: reuses an existing tree.
configure() {
    local build_dir=$1
    shift
    cmake -S . -B "$build_dir" -DNUMBER_TOOL_WERROR=ON "$@"
}

# build BUILD_DIR [TARGET...]: every target when none is named.
build() {
    local build_dir=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
}

# configure_and_build BUILD_DIR [CMAKE_ARGUMENTS...]
configure_and_build() {
    configure "$@"
    build "$1"
}

# start_xvfb [XVFB_ARGUMENTS...]: starts a virtual X server on a free
# display and returns once it accepts clients, with DISPLAY naming it and
# xvfb_pid its process, for the caller to stop. Like a desktop's server, it
# stays up between clients (-noreset) instead of resetting whenever the last
# one leaves, which would refuse a client that connects meanwhile.
start_xvfb() {
    local ready log number
    ready=$(mktemp -u)
    log=$(mktemp)
    mkfifo "$ready"
    # Its messages (one for each display it finds taken) are shown only if
    # it fails.
    Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$ready" >"$log" 2>&1 &
    xvfb_pid=$!
    # The display's number, written once it is ready; nothing if it failed.
    read -r number <"$ready" || true
    [ -n "$number" ] || { echo "Xvfb did not start:"; cat "$log"; } >&2
    rm -f "$ready" "$log"
    [ -n "$number" ] || return 1
    export DISPLAY=:$number
}

# start_session_bus FOLDER SERVICE_DIRECTORIES: starts a private session bus
# that listens in FOLDER and starts services on request from the bus
# configuration's SERVICE_DIRECTORIES element (such as
# "<standard_session_servicedirs/>"), in a process group of its own that
# takes those services with it. Sets session_bus_address and adds the group
# to session_bus_groups, for stop_session_buses.
session_bus_groups=()
start_session_bus() {
    local folder=$1 config ready pid
    config=$(mktemp -p "$folder" bus-XXXXXX.conf)
    cat >"$config" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=$folder</listen><auth>EXTERNAL</auth>$2
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONFIG
    exec {ready}< <(setsid dbus-daemon --config-file="$config" --nofork --print-address=1 --print-pid=1 2>/dev/null)
    read -r session_bus_address <&"$ready"
    read -r pid <&"$ready"
    session_bus_groups+=("$pid")
}

# stop_session_buses: stops every bus start_session_bus started with what it
# started, and unmounts the document store that the XDG portal mounts in
# XDG_RUNTIME_DIR, should it still be there.
stop_session_buses() {
    local group
    for group in "${session_bus_groups[@]}"; do
        kill -- "-$group" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 -- "-$group" 2>/dev/null || break
            sleep 0.1
        done
    done
    session_bus_groups=()
    local documents=${XDG_RUNTIME_DIR:-/nonexistent}/doc
    if mountpoint -q "$documents" 2>/dev/null; then
        fusermount3 -u "$documents" 2>/dev/null || umount "$documents" 2>/dev/null || true
    fi
}

# gnome_settings COLOR_SCHEME HIGH_CONTRAST: writes a GNOME desktop's style
# (COLOR_SCHEME default or prefer-dark, HIGH_CONTRAST true or false) to its
# settings, which dconf keeps, and waits until the XDG Settings portal
# answers from them, on the session bus DBUS_SESSION_BUS_ADDRESS names: one
# with standard service directories, in gnome_environment.
gnome_settings() {
    gsettings set org.gnome.desktop.interface color-scheme "$1"
    gsettings set org.gnome.desktop.a11y.interface high-contrast "$2"
    # Until the portal answers, as it does on a desktop that has been up.
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme >/dev/null
}

# gnome_environment FOLDER: the environment a GNOME session gives the bus and
# the programs on it, with FOLDER as HOME; the portal takes its settings
# from GTK's backend.
gnome_environment() {
    export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf
    mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
    printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"
}

# start_benchmark_buses FOLDER: the two session buses the start-up
# benchmark and its guard run programs on, in a GNOME environment with
# FOLDER's home: one where no portal is to be had, which knows only the
# accessibility bus (bare_bus), and one where the real XDG Settings portal
# answers, set to dark, already running (portal_bus).
start_benchmark_buses() {
    local folder=$1
    mkdir "$folder/services" "$folder/home"
    cp /usr/share/dbus-1/services/org.a11y.Bus.service "$folder/services/"
    gnome_environment "$folder/home"
    start_session_bus "$folder" "<servicedir>$folder/services</servicedir>"
    bare_bus=$session_bus_address
    start_session_bus "$folder" "<standard_session_servicedirs/>"
    portal_bus=$session_bus_address
    DBUS_SESSION_BUS_ADDRESS=$portal_bus gnome_settings prefer-dark false
}

#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the planner need, and any packages named
# as arguments; skips what is there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config git
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev libqt6svg6 libqt6opengl6-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick-window qml6-module-qtquick-dialogs
    qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-shapes qml6-module-qttest
    qcoro-qt6-dev libsimdjson-dev libbrotli-dev
    # The data chunk test decodes with the stock command line tool.
    brotli
    fonts-roboto-unhinted fonts-material-design-icons-iconfont
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    appstream desktop-file-utils
    # clang-tidy 22 skips the system headers' syntax trees, which makes it several times faster than
    # the distribution's default 14 on the same checks (docs/testing.md).
    ccache clang-format clang-tidy-22
    # The fuzz target: clang and the libFuzzer runtime, which Debian packages apart.
    clang libclang-rt-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

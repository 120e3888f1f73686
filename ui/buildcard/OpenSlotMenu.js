.pragma library

// The one enhancement slot menu that is open. Opening a slot's menu through its accessibility action or
// the keyboard involves no press outside the open menu, so the open menu is closed here instead: a
// screen reader then never finds the choices of two menus at once.

let menu = null

function opening(next) {
    if (menu !== null && menu !== next)
        menu.hide()
    menu = next
}

function closed(previous) {
    if (menu === previous)
        menu = null
}

// Whether a menu other than @p mine is open, which keeps the focus when @p mine closes.
function isOtherOpen(mine) {
    return menu !== null && menu !== mine
}

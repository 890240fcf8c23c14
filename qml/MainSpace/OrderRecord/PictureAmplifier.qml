import "../BossOrderRecord"

// The complaint detail's picture window: the buyer's order window's picture
// window under the name this folder knows it by.
ShowPic {
}

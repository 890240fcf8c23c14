import QtQml 2.12

// What the decoration logic does when the decoration detail calls it.
QtObject {
    // The plan clicked becomes the chosen one.
    function productClicked(specId, price) {
        pendantDetail.curSpecId = specId
    }

    // Buying, the shop and topping up are payments and pages outside the
    // client.
    function operClicked() {
        hostAnswers.unavailable()
    }

    function gotoStore() {
        hostAnswers.unavailable()
    }

    function gotoRecharge() {
        hostAnswers.unavailable()
    }
}

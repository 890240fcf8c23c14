import QtQml 2.12

// What the relation logic does for the intimate-friend invitation.
QtObject {
    // The rules are a web page.
    function showRule() {
        hostAnswers.unavailable()
    }
}

import QtQml 2.12

// What the gift honour logic does for the profile page's honours: an
// album's page is a web page.
QtObject {
    function albumClicked(scheme) {
        hostAnswers.unavailable()
    }
}

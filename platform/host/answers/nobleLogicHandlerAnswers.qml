import QtQml 2.12

// What the noble logic does for the profile page: the noble page is a web
// page.
QtObject {
    function openMyNobleH5() {
        hostAnswers.unavailable()
    }
}

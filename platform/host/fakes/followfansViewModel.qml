import QtQml 2.12

// The follow and fan list of the home page.
QtObject {
    // The list shows the fans rather than the follows.
    property bool isFansPage: false
}

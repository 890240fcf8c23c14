import QtQml 2.12

// Application-wide requests to the main window.
QtObject {
    signal showToast(string text, string title, int type)
    signal showBigImage(string imgUrl)
}

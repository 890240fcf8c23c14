import QtQuick 2.12
import QtQuick.Controls 2.12

// The home page (page 1 of the main view): a stack with the profile at its
// root; the follow and fan list and the profile editor are pushed over it.
// Popping is driven by the model alone; the pages pushed here reach the stack
// and its components by these names.
StackView {
    id: mainStackView

    property alias mainStackView: mainStackView
    property alias profileView: profileView
    property alias followAndFansView: followAndFansView
    property alias userInfoModifyView: userInfoModifyView

    anchors.fill: parent
    clip: true
    initialItem: profileView

    // The depth last seen: only a drop back to the root is reported.
    property int shownDepth: 0

    // Whoever pushed told the model going back is possible; back at the
    // root, it no longer is.
    onDepthChanged: {
        if (depth < shownDepth && depth <= 1)
            homePageModel.enableGoback(false)
        shownDepth = depth
    }

    Connections {
        target: homePageModel

        function onSignalGoBack() {
            if (mainStackView.depth > 1)
                mainStackView.pop()
        }

        function onSignalClear() {
            mainStackView.pop(null)
        }
    }

    Component {
        id: profileView

        ProfileView {}
    }

    Component {
        id: followAndFansView

        FollowAndFansView {}
    }

    Component {
        id: userInfoModifyView

        UserInfoModifyView {}
    }
}

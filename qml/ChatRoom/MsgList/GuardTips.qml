import QtQuick 2.12
import "../../Common"
import "../Guard"

// A guard notice: the room logic's text (rich text that brings its own
// colours) and the guard medal it is about.
Row {
    id: root

    property var guardTagModel: itemData.guardTagModel || ({})

    spacing: 5

    CommonText {
        id: tips
        objectName: "tips"
        anchors.verticalCenter: parent.verticalCenter
        // Wraps rather than runs past the list: what the medal leaves.
        width: Math.min(implicitWidth, Math.max(0, proMaxWidth - (medal.visible ? medal.width + root.spacing : 0)))
        textFormat: Text.RichText
        wrapMode: Text.WrapAnywhere
        text: itemData.guardTips || ""
        color: "white"
        font.pixelSize: 16
    }

    GuardTag {
        id: medal
        objectName: "guardTag"
        anchors.verticalCenter: parent.verticalCenter
        height: 18
        guardName: root.guardTagModel.customizedName || ""
        fmNameColor: root.guardTagModel.textColour || (isGold ? "#FFFFC03B" : "#FF69C5E4")
        fmName: root.guardTagModel.fmName || ""
        isGold: !!root.guardTagModel.gold
        url: root.guardTagModel.iconUrl || ""
        level: root.guardTagModel.level || 0
    }
}

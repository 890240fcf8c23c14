import QtQuick 2.12
import "../../../Common"

// The rules of draw-and-guess, shown while the game waits for its start.
Item {
    width: 448
    height: 264

    Rectangle {
        y: 40
        width: 448
        height: 224
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#53B9FF" }
            GradientStop { position: 1; color: "#8A8DFF" }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 442
            height: 218
            radius: 14
            color: "white"

            CommonText {
                objectName: "rules"
                anchors.centerIn: parent
                width: 408
                height: 130
                color: "#6F67DD"
                font.pixelSize: 16
                wrapMode: Text.WrapAnywhere
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("1.加入玩家不少于2人时即可开始游戏；") + "\n"
                      + qsTr("2.绘画阶段描述者根据所选题目进行绘画，其他人答题；") + "\n"
                      + qsTr("3.答题者根据答对的顺序获得不同分数；") + "\n"
                      + qsTr("4.描述者根据猜对人数获得分数；") + "\n"
                      + qsTr("5.最后根据最终分数进行排名。") + "\n"
            }
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 208
        height: 80
        source: "qrc:/resource/chatroom/game/guess/game_rule.png"
    }
}

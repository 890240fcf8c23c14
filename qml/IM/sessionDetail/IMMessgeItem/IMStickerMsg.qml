import QtQuick 2.12
import "../../../Common"

// A sticker: the picture alone beside the avatar, without a bubble.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg
    hasBackground: false

    contentview: Component {
        CommonImage {
            objectName: "sticker"
            width: 140
            height: 140
            cacheSource: MsgModel.stickerPath
        }
    }
}

import QtQml 2.12

// The red packet's start-time choices: one is chosen at a time.
QtObject {
    property string calls: "sendRedPacket\\.config"
    property QtObject fake: sendRedPacket.config

    function setChecked(index, checked) {
        var config = sendRedPacket.config
        if (index < 0 || index >= config.count)
            return
        for (var i = 0; i < config.count; ++i) {
            if (checked)
                config.setProperty(i, "select", i === index)
            else if (i === index)
                config.setProperty(i, "select", false)
        }
    }
}

import "../Voice"

// Why the host ends a plain dispatch: the voice window, speaking to the plain model.
VoiceOrderReasonView {
    id: mainWindow

    orderModel: PushOrderQmlModel
}

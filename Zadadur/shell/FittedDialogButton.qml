import QtQuick
import QtQuick.Controls
import Zadadur

// A dialog's button, as wide as its title at the designed size; in a narrower dialog the title shrinks,
// then wraps, at the size of its siblings' titles (`titleGroup`, their `FittedDialogButtons`' `titles`).
Button {
    id: button
    required property FitGroup titleGroup
    // The style's button hugs its title; a button keeps room beside its title.
    leftPadding: Math.round(0.6 * font.pixelSize)
    rightPadding: leftPadding
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(buttonTitle.widestLine) + 1 + leftPadding + rightPadding)
    contentItem: FittedText {
        id: buttonTitle
        text: button.text
        designFont: button.font
        fitGroup: button.titleGroup
        color: button.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
